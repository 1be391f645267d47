#ifndef _SLDRM_EntityDriver_HeaderFile
#define _SLDRM_EntityDriver_HeaderFile

#include <SLDRM_BaseDriver.hxx>
#include <SLDSchema_File.hxx>
#include <SLDSchema_Model.hxx>
#include <SLDSchema_Reference.hxx>

namespace velto {
namespace internal {

//! The driver of the entity kind T: "swFile" (SLDSchema_File), "swModel"
//! (SLDSchema_Model) or "swReference" (SLDSchema_Reference).
template <class T>
class SLDRM_EntityDriver : public SLDRM_BaseDriver
{
public:
    boost::intrusive_ptr<SLDSchema_BaseEntity> NewEmpty() const override { return make_intrusive<T>(); }

    void Paste (const SLDRM_Tree&                                 theElement,
                const boost::intrusive_ptr<SLDSchema_BaseEntity>& theEntity,
                const SLDRM_ParserContext&                        theContext) const override;
};

//! "swDocType" and "swPath".
template <>
VELTO_EXPORT void SLDRM_EntityDriver<SLDSchema_File>::Paste (const SLDRM_Tree&, const boost::intrusive_ptr<SLDSchema_BaseEntity>&,
                                                             const SLDRM_ParserContext&) const;

//! Name, configuration and file; for an assembly (a model with "swReference"
//! children) the component colours and the references in document order.
template <>
VELTO_EXPORT void SLDRM_EntityDriver<SLDSchema_Model>::Paste (const SLDRM_Tree&, const boost::intrusive_ptr<SLDSchema_BaseEntity>&,
                                                              const SLDRM_ParserContext&) const;

//! Name, configuration, component id, hidden flag, model and placement.
template <>
VELTO_EXPORT void SLDRM_EntityDriver<SLDSchema_Reference>::Paste (const SLDRM_Tree&, const boost::intrusive_ptr<SLDSchema_BaseEntity>&,
                                                                  const SLDRM_ParserContext&) const;

} // namespace internal
} // namespace velto

#endif
