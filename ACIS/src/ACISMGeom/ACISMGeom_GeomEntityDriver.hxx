#ifndef _ACISMGeom_GeomEntityDriver_HeaderFile
#define _ACISMGeom_GeomEntityDriver_HeaderFile

#include <ACISBase_EntityMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the fields every geometric and topological record carries after
//! the entity fields: the version-1100 integer and the pattern data.
class VELTO_EXPORT ACISMGeom_GeomEntityDriver : public ACISBase_EntityMDriver
{
public:
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<ACISBase_ACISObject>& theObject, ACISBase_Parser& theParser) const override;

    DEFINE_STANDARD_RTTIEXT (ACISMGeom_GeomEntityDriver, ACISBase_EntityMDriver)
};

} // namespace internal
} // namespace velto

#endif
