#pragma once
// A matrix whose size is chosen at run time: rows x columns elements of T in
// one owned array, row-major (element (i, j) at i*columns + j). The grid maps
// of the contouring engine keep one value vector per node of a 2-D grid in it.
#include <cassert>
#include <vector>

#include "numerics/basics/FixedVector.h"

namespace VecMat {

template <class T>
class Matrix {
public:
  // Records the counts, then sizes the storage with zero elements. With a zero
  // count the storage stays empty and the counts are kept as given.
  Matrix(unsigned long rows, unsigned long columns);
  virtual ~Matrix() = default;
  Matrix(Matrix const&) = default;
  Matrix(Matrix&&) = default;
  Matrix& operator=(Matrix const&) = default;
  Matrix& operator=(Matrix&&) = default;

  virtual T& operator()(unsigned long i, unsigned long j) { return at(i * columns_ + j); }
  virtual T const& operator()(unsigned long i, unsigned long j) const { return at(i * columns_ + j); }
  virtual T& operator()(unsigned long k) { return at(k); }
  virtual T const& operator()(unsigned long k) const { return at(k); }
  // The first element; the whole storage follows it.
  virtual T& data() { return at(0); }
  virtual T const& data() const { return at(0); }

  // A zero count changes nothing. Otherwise the new storage keeps the block
  // that old and new sizes share, at its (i, j) places, and zero elsewhere.
  void resize(unsigned long rows, unsigned long columns);

  unsigned long rows() const { return rows_; }
  unsigned long columns() const { return columns_; }

private:
  T& at(unsigned long k) {
    assert(k < storage_.size());
    return storage_[k];
  }
  T const& at(unsigned long k) const {
    assert(k < storage_.size());
    return storage_[k];
  }

  std::vector<T> storage_;
  unsigned long rows_;
  unsigned long columns_;
};

extern template class Matrix<FixedVector<double, 1>>;
extern template class Matrix<FixedVector<double, 4>>;
extern template class Matrix<FixedVector<double, 5>>;
extern template class Matrix<FixedVector<double, 6>>;
extern template class Matrix<FixedVector<double, 14>>;

}  // namespace VecMat
