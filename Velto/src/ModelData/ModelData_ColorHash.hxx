#ifndef _ModelData_ColorHash_HeaderFile
#define _ModelData_ColorHash_HeaderFile

#include <ModelData_Color.hxx>

#include <cstddef>

namespace velto {

//! Hash of a colour that agrees with its tolerant equality: each component
//! is reduced to a grid cell ten times wider than the tolerance, and colours
//! compare equal only within one cell, so equal colours always hash alike.
class VELTO_EXPORT ModelData_ColorHash
{
public:
    size_t operator() (const ModelData_Color& theColor) const;
};

} // namespace velto

#endif
