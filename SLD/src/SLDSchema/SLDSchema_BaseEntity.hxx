#ifndef _SLDSchema_BaseEntity_HeaderFile
#define _SLDSchema_BaseEntity_HeaderFile

#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

class SLDBase_EntityVisitor;

//! An entity of a SolidWorks product structure: a file, a model (a
//! document in one configuration) or a reference (a placed component).
//! Counted references hold it (boost::intrusive_ptr).
class VELTO_EXPORT SLDSchema_BaseEntity : public Base_HandledObject
{
public:
    ~SLDSchema_BaseEntity() override;

    //! Lets the visitor enter the entity and, when it asks for them, its
    //! children.
    virtual void Accept (SLDBase_EntityVisitor& theVisitor) = 0;
};

} // namespace internal
} // namespace velto

#endif
