#ifndef _ACISBase_AttribMDriver_HeaderFile
#define _ACISBase_AttribMDriver_HeaderFile

#include <ACISBase_EntityMDriver.hxx>

namespace velto {
namespace internal {

//! Reads an attribute record: the entity fields, the next, previous and
//! owner pointers and, from version 1600, the eighteen flags.
class VELTO_EXPORT ACISBase_AttribMDriver : public ACISBase_EntityMDriver
{
public:
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<ACISBase_ACISObject>& theObject, ACISBase_Parser& theParser) const override;
    opencascade::handle<ACISBase_ACISObject> NewEmpty() const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_AttribMDriver, ACISBase_EntityMDriver)
};

} // namespace internal
} // namespace velto

#endif
