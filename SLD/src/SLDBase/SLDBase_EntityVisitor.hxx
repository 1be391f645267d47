#ifndef _SLDBase_EntityVisitor_HeaderFile
#define _SLDBase_EntityVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class SLDSchema_BaseEntity;
class SLDSchema_File;
class SLDSchema_Model;
class SLDSchema_Reference;

//! A walk over a product structure (SLDSchema_BaseEntity::Accept): each
//! VisitEnter tells whether the entity's children are to be visited; every
//! entered entity is left, children or not.
class VELTO_EXPORT SLDBase_EntityVisitor
{
public:
    virtual bool VisitEnter (SLDSchema_BaseEntity& theEntity) = 0;
    virtual void VisitLeave (SLDSchema_BaseEntity& theEntity) = 0;
    virtual bool VisitEnter (SLDSchema_File& theFile)         = 0;
    virtual void VisitLeave (SLDSchema_File& theFile)         = 0;
    virtual bool VisitEnter (SLDSchema_Model& theModel)       = 0;
    virtual void VisitLeave (SLDSchema_Model& theModel)       = 0;
    virtual bool VisitEnter (SLDSchema_Reference& theReference) = 0;
    virtual void VisitLeave (SLDSchema_Reference& theReference) = 0;

protected:
    ~SLDBase_EntityVisitor() {}
};

} // namespace internal
} // namespace velto

#endif
