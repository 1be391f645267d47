/*
 * Runs conversions around a generator and reads their results back as shapes. A body's faces,
 * edges and vertices are gathered once each and handed on in groups, vertices first; sibling
 * chains are pasted entity by entity into one shape that the caller supplies. Afterwards results
 * are looked up by source, passed through the healing record and, if healing split them, returned
 * as pieces. The lookups convert nothing, so the sources must have been pasted or bound before.
 */
#include <Base_GeneratorHelper.hxx>

#include <Base_ConcurrentGeneratorApplier.hxx>

#include <BRep_Builder.hxx>
#include <BRepTools_ReShape.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace Base_GeneratorHelperTools {

// The sets of one call take their nodes from one block allocator and give
// them back all at once.
const size_t THE_BLOCK_SIZE = 24600;

// The shape of a binder's result as healing left it.
TopoDS_Shape ShapeOf (const Base_Binder* theBinder, BRepTools_ReShape* theReShape, bool& theSplit)
{
    theSplit = false;
    if (theBinder == nullptr) {
        return TopoDS_Shape();
    }
    // DownCast gives null both for a missing result and for one that isn't a shape holder, so
    // either ends as a null shape with theSplit false.
    const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (theBinder->Result());
    if (aHolder.IsNull()) {
        return TopoDS_Shape();
    }
    TopoDS_Shape aShape = aHolder->Shape();
    if (theReShape != nullptr && !aShape.IsNull()) {
        const TopAbs_ShapeEnum anOldType = aShape.ShapeType();
        // TopAbs_SHAPE sets no level at which the substitution stops, so replacements recorded for
        // sub-shapes of any type are applied too. A null shape afterwards means healing removed
        // it.
        aShape = theReShape->Apply (aShape, TopAbs_SHAPE);
        if (!aShape.IsNull()) {
            const TopAbs_ShapeEnum aNewType = aShape.ShapeType();
            // An edge that became a wire of two edges counts as split, an edge replaced by another
            // edge doesn't. Other types never count: a solid turned into a compound stays one
            // result.
            theSplit = (anOldType == TopAbs_EDGE && (aNewType == TopAbs_WIRE || aNewType == TopAbs_COMPOUND))
                    || (anOldType == TopAbs_FACE && (aNewType == TopAbs_SHELL || aNewType == TopAbs_COMPOUND));
        }
    }
    return aShape;
}

}

TopoDS_Shape Base_GeneratorHelper::CreateOneShape (const ShapeList& theShapes)
{
    if (theShapes.empty()) {
        return TopoDS_Shape();
    }
    // A single element comes back as it is, even when null, while two null elements give an empty
    // compound, which is not null.
    if (theShapes.size() == 1) {
        return theShapes.front();
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const TopoDS_Shape& aShape : theShapes) {
        if (!aShape.IsNull()) {
            aBuilder.Add (aCompound, aShape);
        }
    }
    return aCompound;
}

void Base_GeneratorHelper::ApplyConcurrentConversion (Base_GeneratorV2& theGenerator, const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return;
    }
    typedef Base_ConcurrentGeneratorApplier<TopoDS_Shape> Applier;
    // Group 0 holds vertices, 1 edges and 2 faces. A box gives 8, 12 and 6 entries, although the
    // explorer meets its edges 24 times and its vertices 48 times.
    Applier::GroupsType aGroups (3);

    opencascade::handle<NCollection_IncAllocator> anAlloc = new NCollection_IncAllocator (Base_GeneratorHelperTools::THE_BLOCK_SIZE);
    typedef std::unordered_set<TopoDS_Shape, UnorientedShapeMapHash, UnorientedShapeMapEqual,
                               NCollection_StdAllocator<TopoDS_Shape>> SeenSet;
    // Equality ignores orientation, so an edge that two faces use in opposite directions is taken
    // once.
    SeenSet aSeen (16, UnorientedShapeMapHash(), UnorientedShapeMapEqual(), NCollection_StdAllocator<TopoDS_Shape> (anAlloc));

    const TopAbs_ShapeEnum aTypes[3] = { TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX };
    // Parallel to aTypes; it reverses the order of exploration, so that faces, explored first,
    // land in the last group.
    const size_t           aGroupOf[3] = { 2, 1, 0 };
    for (int t = 0; t < 3; ++t) {
        for (TopExp_Explorer anExp (theShape, aTypes[t]); anExp.More(); anExp.Next()) {
            const TopoDS_Shape& aSub = anExp.Current();
            // Only the first occurrence counts: a sub-shape first met as
            // INTERNAL or EXTERNAL stays out even if it comes again.
            if (!aSeen.insert (aSub).second) {
                continue;
            }
            if (aSub.Orientation() == TopAbs_FORWARD || aSub.Orientation() == TopAbs_REVERSED) {
                aGroups[aGroupOf[t]].push_back (aSub);
            }
        }
    }
    Applier::ApplyConcurrentConversion (theGenerator, aGroups);
}

bool Base_GeneratorHelper::PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                                const SkipEntityFunctor&                       theSkip,
                                                const ShapeConverterFunctor&                   theConverter,
                                                const opencascade::handle<Standard_Transient>& theFirst,
                                                TopoDS_Shape&                                  theResult,
                                                Base_GeneratorV2*                              theGenerator)
{
    opencascade::handle<NCollection_IncAllocator> anAlloc = new NCollection_IncAllocator (Base_GeneratorHelperTools::THE_BLOCK_SIZE);
    typedef opencascade::handle<Standard_Transient> Entity;
    typedef std::unordered_set<Entity, VeltoHash<Entity>, VeltoEqual<Entity>, NCollection_StdAllocator<Entity>> VisitedSet;
    VisitedSet aVisited (16, VeltoHash<Entity>(), VeltoEqual<Entity>(), NCollection_StdAllocator<Entity> (anAlloc));

    bool         isAdded = false;
    BRep_Builder aBuilder;
    // Each continue below still moves on through theProvider, so an entity that is skipped or
    // fails doesn't end the chain.
    for (Entity anEntity = theFirst; !anEntity.IsNull(); anEntity = theProvider (anEntity)) {
        // Marked before theSkip is asked, so a loop made only of skipped entities ends as well. A
        // chain A, B, C, B handles A, B and C and stops.
        if (!aVisited.insert (anEntity).second) {
            break;
        }
        if (theSkip (anEntity)) {
            continue;
        }
        Base_GDriverContext               aContext (theGenerator);
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        // The returned flag isn't needed: a null aResult covers a failed conversion, a cycle and a
        // source without a driver. theGenerator is dereferenced here and must not be null.
        theGenerator->Impl().Paste (anEntity, aResult, aBinder, aContext, true);
        if (aResult.IsNull()) {
            continue;
        }
        TopoDS_Shape aShape;
        const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (aResult);
        // Shape holders go through the converter's three-argument overload, which by default
        // returns the shape unchanged; other results go through the one-argument overload, which
        // may answer null to leave them out.
        if (!aHolder.IsNull()) {
            aShape = theConverter (aHolder->Shape(), theProvider, aResult);
        } else {
            aShape = theConverter (aResult);
        }
        if (aShape.IsNull()) {
            continue;
        }
        // Adding marks the shape as no longer modifiable, and the shape may be
        // the shared result of other consumers: the binder's mutex serialises.
        Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
        // theResult must already be a shape that can take aShape as a child, such as a compound.
        // The lock covers only this entity's binder, so no other thread may build theResult
        // meanwhile.
        aBuilder.Add (theResult, aShape);
        isAdded = true;
    }
    return isAdded;
}

bool Base_GeneratorHelper::PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                                const SkipEntityFunctor&                       theSkip,
                                                const opencascade::handle<Standard_Transient>& theFirst,
                                                TopoDS_Shape&                                  theResult,
                                                Base_GeneratorV2*                              theGenerator)
{
    // Shape holders are then added as they are and results of other kinds are dropped, since the
    // void converter answers null for them.
    return PasteAndAddSiblings (theProvider, theSkip, VoidShapeConverterFunctor(), theFirst, theResult, theGenerator);
}

bool Base_GeneratorHelper::PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                                const opencascade::handle<Standard_Transient>& theFirst,
                                                TopoDS_Shape&                                  theResult,
                                                Base_GeneratorV2*                              theGenerator)
{
    return PasteAndAddSiblings (theProvider, VoidSkipEntityFunctor(), VoidShapeConverterFunctor(), theFirst, theResult,
                                theGenerator);
}

TopoDS_Shape Base_GeneratorHelper::ResultingShape (const opencascade::handle<Standard_Transient>& theSource,
                                                   const Base_GeneratorV2&                        theGenerator,
                                                   const opencascade::handle<BRepTools_ReShape>&  theReShape,
                                                   bool&                                          theSplit)
{
    theSplit = false;
    // Held here so that the raw pointer passed on stays valid. A source never pasted or bound has
    // no binder and gives a null shape.
    const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator.Impl().Result (theSource);
    return Base_GeneratorHelperTools::ShapeOf (aBinder.get(), theReShape.get(), theSplit);
}

TopoDS_Shape Base_GeneratorHelper::ResultingShape (const opencascade::handle<Standard_Transient>& theSource,
                                                   const Base_GeneratorV2&                        theGenerator)
{
    bool isSplit = false;
    return ResultingShape (theSource, theGenerator, opencascade::handle<BRepTools_ReShape>(), isSplit);
}

Base_GeneratorHelper::ResultShapes Base_GeneratorHelper::ResultingShapes (
    const boost::intrusive_ptr<Base_HandledObject>& theSource,
    const Base_GeneratorV2&                         theGenerator,
    const boost::intrusive_ptr<BRepTools_ReShape>&  theReShape)
{
    return PiecesOf (theGenerator.Impl().Result (theSource).get(), theReShape.get());
}

Base_GeneratorHelper::ResultShapes Base_GeneratorHelper::ResultingShapes (
    const opencascade::handle<Standard_Transient>& theSource,
    const Base_GeneratorV2&                        theGenerator,
    const opencascade::handle<BRepTools_ReShape>&  theReShape)
{
    return PiecesOf (theGenerator.Impl().Result (theSource).get(), theReShape.get());
}

Base_GeneratorHelper::ResultShapes Base_GeneratorHelper::PiecesOf (const Base_Binder* theBinder,
                                                                   BRepTools_ReShape* theReShape)
{
    ResultShapes aShapes;
    bool isSplit = false;
    const TopoDS_Shape aShape = Base_GeneratorHelperTools::ShapeOf (theBinder, theReShape, isSplit);
    if (aShape.IsNull()) {
        return aShapes;
    }
    if (!isSplit) {
        aShapes.push_back (aShape);
        return aShapes;
    }
    // The two flags compose the parent's orientation and location into each piece, so pieces lie
    // where the whole did. Only one level is opened: a wire of three edges gives three, a compound
    // holding that wire gives the wire.
    for (TopoDS_Iterator anIt (aShape, Standard_True, Standard_True); anIt.More(); anIt.Next()) {
        aShapes.push_back (anIt.Value());
    }
    return aShapes;
}

}
}
