/*
 * Turns the base class's walk into calls on a mapper, so that one entity gives one target however
 * often it is met. The overrides forward to two templates that treat products and occurrences
 * alike. On the way in, the mapper receives the current model, makes the target at the first
 * meeting and is then told of the entry; on the way out it gets the same target back.
 */
#ifndef _STEPModelG_ProductStructureVisitorWithMapper_HeaderFile
#define _STEPModelG_ProductStructureVisitorWithMapper_HeaderFile

#include <STEPModelG_ProductStructureVisitor.hxx>

#include <ModelData_ElementTarget.hxx>

#include <type_traits>
#include <unordered_map>

namespace velto {
namespace internal {

//! The walk that hands every product and occurrence to a mapper once and
//! remembers what it made of it. The mapper T has a field myModel (the model
//! of the entity's file, set before each call), Map for products and
//! occurrences, and VisitEnter/VisitLeave for both unless it only writes
//! files (T::IsFileOnly).
template <typename T>
class STEPModelG_ProductStructureVisitorWithMapper : public STEPModelG_ProductStructureVisitor
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    // The mapper is held by reference, so it must outlive the visitor.
    STEPModelG_ProductStructureVisitorWithMapper (T&                                                 theMapper,
                                                  const Base_UTF16String&                            theFileDirectory,
                                                  const STEP_ReaderParameters&                       theParameters,
                                                  const std::shared_ptr<STEPModelG_StructuredModel>& theModel)
        : STEPModelG_ProductStructureVisitor (theFileDirectory, theParameters, theModel), myMapper (theMapper) {}

protected:
    bool DoVisitEnter (const STEPSchema_ProductDefinition& theProduct) override { return enter (theProduct); }
    void DoVisitLeave (const STEPSchema_ProductDefinition& theProduct) override { leave (theProduct); }
    bool DoVisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) override { return enter (theOccurrence); }
    void DoVisitLeave (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) override { leave (theOccurrence); }

private:
    template <typename E>
    bool enter (const E& theEntity)
    {
        myMapper.myModel = CurrentModel();
        const STEPSchema_BaseEntity* aKey = &theEntity;
        auto anIt = myTargets.find (aKey);
        bool isNew = false;
        if (anIt == myTargets.end()) {
            // A null target is stored too, so Map is not asked again for an entity that gave
            // nothing.
            anIt  = myTargets.emplace (aKey, myMapper.Map (theEntity)).first;
            isNew = true;
            if constexpr (std::is_same_v<E, STEPSchema_ProductDefinition>) {
                // Only the first meeting sets the name: when two products name the same external
                // file, its single root keeps the name of the first.
                if (!PlacedName().IsEmpty() && anIt->second) {
                    ModelData_SceneGraphElement anElement = anIt->second->Element();
                    anElement.SetName (PlacedName());
                }
            }
        }
        myMapper.VisitEnter (theEntity, anIt->second, isNew);
        // True once per entity: the base class walks an assembly's external file only then, so a
        // second meeting does not add those products again.
        return isNew;
    }

    template <typename E>
    void leave (const E& theEntity)
    {
        // Using find adds no entry; an entity that was never entered is left with a null target.
        const auto anIt = myTargets.find (static_cast<const STEPSchema_BaseEntity*> (&theEntity));
        myMapper.VisitLeave (theEntity, anIt == myTargets.end() ? TargetHandle() : anIt->second);
    }

    std::unordered_map<const STEPSchema_BaseEntity*, TargetHandle> myTargets;
    T&                                                             myMapper;
};

} // namespace internal
} // namespace velto

#endif
