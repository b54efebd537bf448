#pragma once
// A linked GL ES 3.0 shader program with its uniform locations looked up by name. Needs a
// current context for its whole life; owned by the pass that draws with it.
#include <string>
#include <unordered_map>

namespace zg {

class GlesProgram {
public:
    GlesProgram() = default;
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    // Compiles and links; false (with the compiler's log) on failure.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    unsigned id() const { return program_; }
    // -1 for a uniform the program does not use (GL ignores writes to -1).
    int uniform(const char* name);
    void use() const;

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace zg
