#ifndef _ACISBase_EntityWMDriver_HeaderFile
#define _ACISBase_EntityWMDriver_HeaderFile

#include <ACISBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the attribute pointer and, from version 700, the entity's integer.
class VELTO_EXPORT ACISBase_EntityWMDriver : public ACISBase_WMDriver
{
public:
    bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                ACISBase_Formatter& theFormatter) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_EntityWMDriver, ACISBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
