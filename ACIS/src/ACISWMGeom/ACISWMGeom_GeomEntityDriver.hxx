#ifndef _ACISWMGeom_GeomEntityDriver_HeaderFile
#define _ACISWMGeom_GeomEntityDriver_HeaderFile

#include <ACISBase_EntityWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the version-1100 integer and the pattern pointer after the entity
//! fields; no pattern data, so a record written must have no pattern.
class VELTO_EXPORT ACISWMGeom_GeomEntityDriver : public ACISBase_EntityWMDriver
{
public:
    bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                ACISBase_Formatter& theFormatter) const override;

    DEFINE_STANDARD_RTTIEXT (ACISWMGeom_GeomEntityDriver, ACISBase_EntityWMDriver)
};

} // namespace internal
} // namespace velto

#endif
