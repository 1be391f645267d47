#ifndef _SLDRM_BaseDriver_HeaderFile
#define _SLDRM_BaseDriver_HeaderFile

#include <SLDRM_Tree.hxx>
#include <SLDSchema_BaseEntity.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class SLDRM_ParserContext;

//! Makes and fills the entity of one kind of element.
class VELTO_EXPORT SLDRM_BaseDriver
{
public:
    virtual ~SLDRM_BaseDriver();

    //! A new, empty entity of the driver's kind.
    virtual boost::intrusive_ptr<SLDSchema_BaseEntity> NewEmpty() const = 0;

    //! Fills the entity from the element, linking to other entities by id
    //! through the context. An entity of another kind is left alone. A
    //! required attribute that is missing or does not convert raises
    //! std::runtime_error with a sentence naming it.
    virtual void Paste (const SLDRM_Tree&                                 theElement,
                        const boost::intrusive_ptr<SLDSchema_BaseEntity>& theEntity,
                        const SLDRM_ParserContext&                        theContext) const = 0;
};

} // namespace internal
} // namespace velto

#endif
