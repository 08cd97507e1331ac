#pragma once
// Gives a variable a value for the lifetime of the guard and puts the old
// value back at its end, also when the scope is left by an exception: a
// mode or switch changed for one call only.
#include <utility>

template <class T>
class ScopedValue {
public:
  ScopedValue(T& variable, T value) : variable_(variable), saved_(std::move(variable)) {
    variable_ = std::move(value);
  }
  ~ScopedValue() { variable_ = std::move(saved_); }
  ScopedValue(ScopedValue const&) = delete;
  ScopedValue& operator=(ScopedValue const&) = delete;

private:
  T& variable_;
  T saved_;
};
