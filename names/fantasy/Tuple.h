/*
 * Holds two or three values that are moved in at construction and read back through const
 * references.
 */
#pragma once
// Immutable pairs and triples of values, read as Item1, Item2, Item3.
#include <utility>

namespace zg::RandomGenerator::Scripts {

// Declared but not defined, so creating a Tuple of any other number of types does not compile.
template <class... T>
class Tuple;

template <class A, class B>
class Tuple<A, B> {
public:
    Tuple(A a, B b) : item1_(std::move(a)), item2_(std::move(b)) {}
    const A& Item1() const { return item1_; }
    const B& Item2() const { return item2_; }
    // Compares item by item; pointers inside an item compare by address.
    bool operator==(const Tuple&) const = default;

private:
    A item1_;
    B item2_;
};

template <class A, class B, class C>
class Tuple<A, B, C> {
public:
    Tuple(A a, B b, C c) : item1_(std::move(a)), item2_(std::move(b)), item3_(std::move(c)) {}
    const A& Item1() const { return item1_; }
    const B& Item2() const { return item2_; }
    const C& Item3() const { return item3_; }
    bool operator==(const Tuple&) const = default;

private:
    A item1_;
    B item2_;
    C item3_;
};

}  // namespace zg::RandomGenerator::Scripts
