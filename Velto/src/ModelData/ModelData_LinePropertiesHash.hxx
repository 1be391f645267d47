#ifndef _ModelData_LinePropertiesHash_HeaderFile
#define _ModelData_LinePropertiesHash_HeaderFile

#include <ModelData_LineProperties.hxx>

#include <cstddef>

namespace velto {

//! Combines the line type and the bit pattern of the width scale factor.
class VELTO_EXPORT ModelData_LinePropertiesHash
{
public:
    size_t operator() (const ModelData_LineProperties& theProps) const;
};

} // namespace velto

#endif
