/*
 * Allocates and resizes the row-major storage of a run-time sized matrix, for the element types
 * instantiated at the end.
 */
#include "numerics/basics/Matrix.h"

#include <algorithm>

namespace VecMat {

template <class T>
Matrix<T>::Matrix(unsigned long rows, unsigned long columns) : rows_(rows), columns_(columns) {
  resize(rows, columns);
}

template <class T>
void Matrix<T>::resize(unsigned long rows, unsigned long columns) {
  if (rows == 0 || columns == 0) return;
  if (storage_.empty()) {
    storage_.resize(rows * columns);
  } else {
    // A new column count moves the elements: going from 2x3 to 2x4 shifts (1, 0) from position 3
    // to 4.
    std::vector<T> fresh(rows * columns);
    unsigned long const r = std::min(rows_, rows);
    unsigned long const c = std::min(columns_, columns);
    for (unsigned long i = 0; i < r; ++i)
      for (unsigned long j = 0; j < c; ++j) fresh[i * columns + j] = storage_[i * columns_ + j];
    storage_.swap(fresh);
  }
  // Set only after the copy, which needs the old column count as its stride.
  rows_ = rows;
  columns_ = columns;
}

template class Matrix<FixedVector<double, 1>>;
template class Matrix<FixedVector<double, 4>>;
template class Matrix<FixedVector<double, 5>>;
template class Matrix<FixedVector<double, 6>>;
template class Matrix<FixedVector<double, 14>>;

}  // namespace VecMat
