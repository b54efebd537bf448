#pragma once
// A word maker: each call produces one string. Generators are shared by the part caches that
// built them and live as long as those caches.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zg::RandomGenerator::Scripts::Generators {

// A weighted choice that found no entry, or a generator with nothing to draw from.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class IGenerator {
public:
    virtual ~IGenerator() = default;
    virtual std::string Generate() = 0;
};

// Collects examples, then builds a generator from them.
class IGeneratorBuilder {
public:
    virtual ~IGeneratorBuilder() = default;
    // An empty sequence is ignored.
    virtual void Teach(const std::vector<std::string>& examples) = 0;
    virtual void Teach(const std::string& example) = 0;
    virtual std::shared_ptr<IGenerator> ToGenerator() const = 0;
};

}  // namespace zg::RandomGenerator::Scripts::Generators
