#ifndef _IGESWM_EntityDriver_HeaderFile
#define _IGESWM_EntityDriver_HeaderFile

#include <IGESWM_BaseDriver.hxx>

#include <typeinfo>

namespace velto {
namespace internal {

//! The writer of entity class X. DoPasteParameterData is generated from the
//! schema for every class.
template <typename X>
class IGESWM_EntityDriver : public IGESWM_BaseDriver
{
public:
    ~IGESWM_EntityDriver() override {}

    bool Writes (const IGESSchema_BaseEntity& theEntity) const override { return typeid (theEntity) == typeid (X); }

    void DoPasteParameterData (const IGESSchema_EntityPtr&    theEntity,
                               IGESWM_FreeFormatter&          theFormatter,
                               const IGESWM_FormatterContext& theContext) const override;
};

} // namespace internal
} // namespace velto

#endif
