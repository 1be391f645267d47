/*
 * Holds the steps the topology drivers have in common. A driver reads its child range from a pair
 * of tables with Range and gives it to PasteChildren, which walks the entities by index through
 * NextTopoEntityProvider and lets the generator paste each into the parent shape. Single entities
 * go through Paste, and messages reach the generator through Fail, Warning and Info.
 */
#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

#include <JTBRep_Entity.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_TopoEntity.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

// Steps from the entity's own index, so the walk keeps no position of its own. For a range 3..5,
// entity 3 gives 4, 4 gives 5, and 5 gives null, which marks the end. The provider holds the model
// by reference, so the model must outlive it.
opencascade::handle<Standard_Transient> JTBRepGTopo_TopoEntityDriverHelper::NextTopoEntityProvider::operator() (
    const opencascade::handle<Standard_Transient>& theEntity) const
{
    // A null handle or an entity of another type fails the cast and ends the walk.
    const JTBRep_TopoEntity* anEntity = dynamic_cast<const JTBRep_TopoEntity*> (theEntity.get());
    if (!anEntity) {
        return opencascade::handle<Standard_Transient>();
    }
    // Widened before adding, so that the sum and the comparison with myLast are done in 64 bits.
    const int64_t aNext = static_cast<int64_t> (anEntity->Index()) + 1;
    if (aNext > myLast) {
        return opencascade::handle<Standard_Transient>();
    }
    return myModel.Entity (static_cast<JTBRep_Model::Kind> (myKind), aNext);
}

// A null entity gives a null result and leaves theBinder as it was, so optional children can be
// passed without a check.
opencascade::handle<Standard_Transient> JTBRepGTopo_TopoEntityDriverHelper::Paste (Base_GeneratorV2*                              theGenerator,
                                                                                  const opencascade::handle<Standard_Transient>& theEntity,
                                                                                  boost::intrusive_ptr<Base_Binder>&             theBinder)
{
    opencascade::handle<Standard_Transient> aResult;
    if (theEntity.IsNull()) {
        return aResult;
    }
    // Each call gets a context of its own, made on the same generator.
    Base_GDriverContext aContext (theGenerator);
    theGenerator->Impl().Paste (theEntity, aResult, theBinder, aContext, true);
    return aResult;
}

opencascade::handle<Standard_Transient> JTBRepGTopo_TopoEntityDriverHelper::Paste (Base_GeneratorV2*                              theGenerator,
                                                                                  const opencascade::handle<Standard_Transient>& theEntity)
{
    // For callers that need only the result; the binder reference is dropped on return.
    boost::intrusive_ptr<Base_Binder> aBinder;
    return Paste (theGenerator, theEntity, aBinder);
}

void JTBRepGTopo_TopoEntityDriverHelper::Fail (const Base_GeneratorV2*                        theGenerator,
                                               const opencascade::handle<Standard_Transient>& theSource,
                                               const char*                                    theText)
{
    theGenerator->AddFail (theSource, theText);
}

void JTBRepGTopo_TopoEntityDriverHelper::Warning (const Base_GeneratorV2*                        theGenerator,
                                                  const opencascade::handle<Standard_Transient>& theSource,
                                                  const char*                                    theText)
{
    theGenerator->AddWarning (theSource, theText);
}

void JTBRepGTopo_TopoEntityDriverHelper::Info (const Base_GeneratorV2*                        theGenerator,
                                               const opencascade::handle<Standard_Transient>& theSource,
                                               const char*                                    theText)
{
    // The text passes through the generator's tr here, whereas Fail and Warning hand it over as it
    // is.
    theGenerator->Impl().AddMessage (theSource, Message_Info, theGenerator->tr (theText).Value());
}

bool JTBRepGTopo_TopoEntityDriverHelper::PasteChildren (Base_GeneratorV2*   theGenerator,
                                                        const JTBRep_Model& theModel,
                                                        int                 theKind,
                                                        int                 theFirst,
                                                        int                 theLast,
                                                        TopoDS_Shape&       theParent)
{
    // The first child is fetched here because the provider can only give the entity after one it
    // is handed.
    const opencascade::handle<Standard_Transient> aFirst (theModel.Entity (static_cast<JTBRep_Model::Kind> (theKind), theFirst));
    // A reversed range means no children: for 0..-1 the parent stays as it was and the answer is
    // false.
    if (theFirst > theLast || aFirst.IsNull()) {
        return false;
    }
    // theLast is inclusive: the provider still returns the entity with that index. A range such as
    // 4..4 therefore pastes one child.
    const NextTopoEntityProvider                      aNext (theModel, theKind, theLast);
    const Base_GeneratorHelper::VoidSkipEntityFunctor aSkip;
    return Base_GeneratorHelper::PasteAndAddSiblings (aNext, aSkip, aFirst, theParent, theGenerator);
}

bool JTBRepGTopo_TopoEntityDriverHelper::Range (const std::vector<int32_t>& theFirst,
                                                const std::vector<int32_t>& theLast,
                                                uint64_t                    theIndex,
                                                int&                        theFrom,
                                                int&                        theTo)
{
    // Both arrays must hold the item, since their lengths may differ. On failure theFrom and theTo
    // are not written, and callers may rely on their own presets, as the loop driver does with -1.
    if (theIndex >= theFirst.size() || theIndex >= theLast.size()) {
        return false;
    }
    // With first {0, 4} and last {3, 9}, item 1 gives 4..9 and item 2 is refused. The stored
    // numbers are not checked here; that is left to the caller.
    theFrom = theFirst[static_cast<size_t> (theIndex)];
    theTo   = theLast[static_cast<size_t> (theIndex)];
    return true;
}

int32_t JTBRepGTopo_TopoEntityDriverHelper::Value (const std::vector<int32_t>& theArray, uint64_t theIndex, int32_t theDefault)
{
    // The index is unsigned, so the one comparison covers both ends; an empty array always gives
    // theDefault.
    return theIndex < theArray.size() ? theArray[static_cast<size_t> (theIndex)] : theDefault;
}

} // namespace internal
} // namespace velto
