#include "dimension_p.h"

#include <array>

namespace Quantaro {

namespace {

using D = Dimension;

constexpr qreal Pi = 3.141592653589793238462643383279502884;

// By CategoryId, each the dimension of the category's default unit.
// clang-format off
constexpr std::array<CategoryDimension, 25> categoryTable = {{
    {D::of(D::Length), 1.0},                                     // m
    {D::of(D::Length, 2), 1.0},                                  // m²
    {D::of(D::Length, 3), 1.0},                                  // m³
    {D::of(D::Temperature), 1.0},                                // K
    {D::make(1, 0, -1), 1.0},                                    // m/s
    {D::of(D::Mass), 1.0},                                       // kg
    {D::make(-1, 1, -2), 1.0},                                   // Pa
    {D::make(2, 1, -2), 1.0},                                    // J
    {D::of(D::Currency), 1.0},                                   // EUR
    {D::make(2, 1, -3), 1.0},                                    // W
    {D::of(D::Time), 1.0},                                       // s
    {D::of(D::Length, 2), 1e-8},                                 // l/100 km: 10⁻³ m³ / 10⁵ m
    {D::make(-3, 1, 0), 1.0},                                    // kg/m³
    {D::make(1, 0, -2), 1.0},                                    // m/s²
    {D::of(D::Angle), Pi / 180},                                 // °
    {D::of(D::Time, -1), 1.0},                                   // Hz
    {D::make(1, 1, -2), 1.0},                                    // N
    {D::make(1, 1, -3) / D::of(D::Temperature), 1.0},            // W/(m·K)
    {D::make(0, 1, -3), 1.0},                                    // W/m²
    {D::make(-1, 1, -3), 1.0},                                   // W/m³
    {D::make(2, 1, -3, -1), 1.0},                                // V
    {D::of(D::Current), 1.0},                                    // A
    {D::make(2, 1, -3, -2), 1.0},                                // Ω
    {D::of(D::Length, 2), 9.869233e-13},                         // darcy
    {D::of(D::Information), 8.0},                                // B
}};
// clang-format on

constexpr CategoryDimension nullCategory = {};

} // namespace

const CategoryDimension &categoryDimension(int categoryId)
{
    if (categoryId < 0 || categoryId >= int(categoryTable.size()))
        return nullCategory;
    return categoryTable[size_t(categoryId)];
}

} // namespace Quantaro
