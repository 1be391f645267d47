#ifndef _SLDModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _SLDModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <SLDBase_VoidEntityVisitor.hxx>
#include <SLDModelG_ProductStructureConverter.hxx>

#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

class SLDSchema_BaseEntity;

//! Walks a document model through the converter: every model and
//! reference is mapped on its first visit and entered again on later ones,
//! so a model placed several times is one shared part or assembly. A
//! reference is left out, with a warning, when it places no model, when its
//! model is already being visited above it (a structure that contains
//! itself) or when it lies deeper than MaxDepth references.
class VELTO_EXPORT SLDModelG_ProductStructureVisitorWithConverter : public SLDBase_VoidEntityVisitor<true>
{
public:
    //! Far deeper than real assemblies nest; the walk recurses per level.
    static constexpr int MaxDepth = 256;

    explicit SLDModelG_ProductStructureVisitorWithConverter (SLDModelG_ProductStructureConverter& theConverter);
    ~SLDModelG_ProductStructureVisitorWithConverter();

    using SLDBase_VoidEntityVisitor<true>::VisitEnter;
    using SLDBase_VoidEntityVisitor<true>::VisitLeave;

    bool VisitEnter (SLDSchema_Model& theModel) override;
    void VisitLeave (SLDSchema_Model& theModel) override;
    bool VisitEnter (SLDSchema_Reference& theReference) override;
    void VisitLeave (SLDSchema_Reference& theReference) override;

private:
    typedef SLDModelG_ProductStructureConverter::TargetHandle TargetHandle;

    //! The target of the entity, made on its first visit (theIsFirst).
    template <class Entity>
    const TargetHandle& Target (Entity& theEntity, bool& theIsFirst);

    std::unordered_map<const SLDSchema_BaseEntity*, TargetHandle> myTargets;
    SLDModelG_ProductStructureConverter*                         myConverter;
    std::unordered_set<const SLDSchema_BaseEntity*>               myOpenModels; //!< the models above
    std::unordered_set<const SLDSchema_BaseEntity*>               mySkipped;    //!< references entered, not converted
    int                                                           myDepth;
};

} // namespace internal
} // namespace velto

#endif
