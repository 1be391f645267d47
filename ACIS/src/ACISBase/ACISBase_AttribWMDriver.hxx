#ifndef _ACISBase_AttribWMDriver_HeaderFile
#define _ACISBase_AttribWMDriver_HeaderFile

#include <ACISBase_EntityWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes an attribute: the entity fields, the next, previous and owner
//! pointers and, from version 1600, the eighteen flags.
class VELTO_EXPORT ACISBase_AttribWMDriver : public ACISBase_EntityWMDriver
{
public:
    const opencascade::handle<Standard_Type>& SourceType() const override;
    bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                ACISBase_Formatter& theFormatter) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_AttribWMDriver, ACISBase_EntityWMDriver)
};

} // namespace internal
} // namespace velto

#endif
