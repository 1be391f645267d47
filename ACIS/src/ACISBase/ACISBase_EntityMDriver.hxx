#ifndef _ACISBase_EntityMDriver_HeaderFile
#define _ACISBase_EntityMDriver_HeaderFile

#include <ACISBase_ACISObjectMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the fields every entity record starts with: the attribute pointer
//! and, from version 700, an integer.
class VELTO_EXPORT ACISBase_EntityMDriver : public ACISBase_ACISObjectMDriver
{
public:
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<ACISBase_ACISObject>& theObject, ACISBase_Parser& theParser) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_EntityMDriver, ACISBase_ACISObjectMDriver)
};

} // namespace internal
} // namespace velto

#endif
