// The driver of faceted B-reps with voids: the solid of the outer shell, as
// for any faceted B-rep, with each void that lies inside it as an inner
// shell of the same solid, facing into the void.

#include <IFCG_Driver.hxx>

#include <IFCG_GeneratorContext.hxx>
#include <IFCGTopo_Helper.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcFacetedBrepWithVoids.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>

#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace IFCG_BrepWithVoidsDriverLocal {

//! A closed shell bounding a volume, turned so that it faces out of it, and
//! the binder of the file's shell it was converted from (null for one the
//! conversion made anew).
struct Bound
{
    TopoDS_Shape                      Shell;
    TopoDS_Shape                      Solid; //!< the solid of Shell alone
    boost::intrusive_ptr<Base_Binder> Binder;
    Bnd_Box                           Box;
    //! The classifier of points against Solid, made when first asked: its
    //! making walks all the faces, once for all the voids asked about.
    std::shared_ptr<BRepClass3d_SolidClassifier> Classifier;
};

//! Adds a shape that other containers may share: adding writes to it.
void AddShared (TopoDS_Shape& theContainer, const TopoDS_Shape& theShape, const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    if (theBinder) {
        Base_Binder::Mutex::scoped_lock aLock (theBinder->GetMutex());
        BRep_Builder().Add (theContainer, theShape);
    } else {
        BRep_Builder().Add (theContainer, theShape);
    }
}

//! theSolid, of one closed shell that theBinder's shell may share, turned
//! outward (IFCGTopo_Helper::Outward) as theBound: false when it is of no
//! closed shell or bounds no volume either way (faces that cannot be made
//! to agree).
bool MakeBound (const TopoDS_Shape& theSolid, const boost::intrusive_ptr<Base_Binder>& theBinder, Bound& theBound)
{
    const TopoDS_Shape anOutward = IFCGTopo_Helper::Outward (theSolid);
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (anOutward, true);
    if (aShell.IsNull() || !BRep_Tool::IsClosed (aShell)) {
        return false;
    }
    // The shell as the solid, of whatever orientation, holds it.
    theBound.Shell = aShell.Oriented (TopAbs::Compose (aShell.Orientation(), anOutward.Orientation()));
    theBound.Binder = theBinder;
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    AddShared (aSolid, theBound.Shell, theBinder);
    theBound.Solid = aSolid;
    if (!(IFCGTopo_Helper::SignedVolume (aSolid) > 0.)) {
        return false;
    }
    BRepBndLib::Add (aSolid, theBound.Box, false);
    return true;
}

//! Closer than the booleans' fuzzy value, two shells meet for them: a void
//! so near its outer shell or another void would be cut as one with it.
double Gap()
{
    return IFCGTopo_Helper::FuzzyValue();
}

//! Whether the shells of theFirst and theSecond keep more than Gap() apart.
bool AreApart (const Bound& theFirst, const Bound& theSecond)
{
    if (theFirst.Box.Distance (theSecond.Box) > Gap()) {
        return true;
    }
    try {
        OCC_CATCH_SIGNALS
        BRepExtrema_DistShapeShape aDistance (theFirst.Shell, theSecond.Shell);
        return aDistance.IsDone() && aDistance.Value() > Gap();
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Whether the first corner of theInner lies inside theOuter's volume.
bool HasCornerIn (const Bound& theInner, Bound& theOuter)
{
    const TopExp_Explorer aCorner (theInner.Shell, TopAbs_VERTEX);
    if (!aCorner.More()) {
        return false;
    }
    try {
        OCC_CATCH_SIGNALS
        if (!theOuter.Classifier) {
            theOuter.Classifier = std::make_shared<BRepClass3d_SolidClassifier> (theOuter.Solid);
        }
        theOuter.Classifier->Perform (BRep_Tool::Pnt (TopoDS::Vertex (aCorner.Current())), Precision::Confusion());
        return theOuter.Classifier->State() == TopAbs_IN;
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Whether theVoid lies wholly inside theOuter: its shell apart from the
//! outer one, so wholly on one side of it, and a corner of it inside.
bool IsInside (Bound& theVoid, Bound& theOuter)
{
    return !theOuter.Box.IsOut (theVoid.Box) && AreApart (theVoid, theOuter) && HasCornerIn (theVoid, theOuter);
}

//! The voids of one body whose boxes meet that are told apart shell by
//! shell: a body of many voids whose boxes all meet (combs of voids
//! reaching into each other) would cost a check of every pair of them.
//! Past this, a void whose box meets a kept one's is taken to meet it.
const size_t THE_MAX_CLOSE_PAIRS = 4096;

//! Whether theFirst and theSecond, voids inside one outer shell, bound
//! volumes apart: their boxes apart, or their shells apart and neither
//! inside the other, while theCloseChecks allows telling that.
bool AreDisjoint (Bound& theFirst, Bound& theSecond, size_t& theCloseChecks)
{
    if (theFirst.Box.Distance (theSecond.Box) > Gap()) {
        return true;
    }
    if (theCloseChecks == 0) {
        return false;
    }
    --theCloseChecks;
    return AreApart (theFirst, theSecond) && !HasCornerIn (theFirst, theSecond) && !HasCornerIn (theSecond, theFirst);
}

//! The voids kept in one solid, found by where their boxes start along x:
//! a void is checked against those whose boxes reach its own, not against
//! every void before it (a tank of a thousand cells).
struct Kept
{
    std::vector<Bound>              Voids;
    std::multimap<double, size_t>   ByStart; //!< the box's least x, the void
    double                          Widest = 0.; //!< the widest box along x

    //! Whether theVoid bounds a volume apart from every kept void's.
    bool IsApart (Bound& theVoid, size_t& theCloseChecks)
    {
        double x0 = 0., y0 = 0., z0 = 0., x1 = 0., y1 = 0., z1 = 0.;
        theVoid.Box.Get (x0, y0, z0, x1, y1, z1);
        const auto anEnd = ByStart.upper_bound (x1 + Gap());
        for (auto anIt = ByStart.lower_bound (x0 - Gap() - Widest); anIt != anEnd; ++anIt) {
            if (!AreDisjoint (theVoid, Voids[anIt->second], theCloseChecks)) {
                return false;
            }
        }
        return true;
    }

    void Add (const Bound& theVoid)
    {
        double x0 = 0., y0 = 0., z0 = 0., x1 = 0., y1 = 0., z1 = 0.;
        theVoid.Box.Get (x0, y0, z0, x1, y1, z1);
        ByStart.emplace (x0, Voids.size());
        Widest = std::max (Widest, x1 - x0);
        Voids.push_back (theVoid);
    }
};

//! The shape of a converted result, null for any other result.
TopoDS_Shape ShapeOf (const opencascade::handle<Standard_Transient>& theResult)
{
    const TopoDS_HShape* aShape = dynamic_cast<const TopoDS_HShape*> (theResult.get());
    return aShape ? aShape->Shape() : TopoDS_Shape();
}

//! The conversion of theShell through the generator, and its binder.
TopoDS_Shape ConvertShell (const boost::intrusive_ptr<IFCSchema_IfcClosedShell>& theShell, Base_GeneratorV2& theGenerator,
                           boost::intrusive_ptr<Base_Binder>& theBinder)
{
    opencascade::handle<Standard_Transient> aResult;
    if (theShell) {
        Base_GDriverContext aPlain (&theGenerator);
        theGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theShell.get()), aResult, theBinder, aPlain, true);
    }
    return ShapeOf (aResult);
}

} // namespace IFCG_BrepWithVoidsDriverLocal

template <>
void IFCG_Driver<IFCSchema_IfcFacetedBrepWithVoids>::Paste (const boost::intrusive_ptr<IFCSchema_IfcFacetedBrepWithVoids>& theEntity,
                                                            opencascade::handle<Standard_Transient>&                    theResult,
                                                            Base_GDriverContext&                                        theContext)
{
    namespace L = IFCG_BrepWithVoidsDriverLocal;
    IFCG_Driver<IFCSchema_IfcManifoldSolidBrep>::Paste (boost::intrusive_ptr<IFCSchema_IfcManifoldSolidBrep> (theEntity.get()), theResult,
                                                        theContext);
    const TopoDS_Shape anOuter = L::ShapeOf (theResult);
    if (anOuter.IsNull() || theEntity->Voids.empty()) {
        return;
    }
    Base_GeneratorV2&            aGenerator = *theContext.Generator();
    IFCG_GeneratorContext* const aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get());
    const auto aTell = [&] (const IFCSchema_IfcClosedShell* theVoid, const char* theWhy) {
        const std::string aText = "The void #" + std::to_string (aContext && theVoid ? aContext->Number (theVoid) : 0) + " of the body #"
                                + std::to_string (aContext ? aContext->Number (theEntity.get()) : 0) + " " + theWhy
                                + ": it is left out of the solid";
        aGenerator.AddWarning (theEntity, aText.c_str());
    };
    // The outer shell's solids, one for each lump of it, each facing out:
    // the voids go into the one that holds them. The solids are this
    // brep's own; the shell is the file's, which other breps may share, and
    // its binder guards the writes of adding it.
    boost::intrusive_ptr<Base_Binder> anOuterBinder;
    L::ConvertShell (theEntity->Outer, aGenerator, anOuterBinder);
    std::vector<TopoDS_Shape> aPieces;
    if (anOuter.ShapeType() == TopAbs_SOLID) {
        aPieces.push_back (anOuter);
    } else {
        for (TopoDS_Iterator anIt (anOuter); anIt.More(); anIt.Next()) {
            aPieces.push_back (anIt.Value());
        }
    }
    std::vector<L::Bound> anOuters (aPieces.size());
    for (size_t i = 0; i < aPieces.size(); ++i) {
        if (aPieces[i].ShapeType() != TopAbs_SOLID || !L::MakeBound (aPieces[i], anOuterBinder, anOuters[i])) {
            // An outer shell that does not close bounds no volume to hold a
            // void; the shape stays as the brep's driver left it.
            for (const auto& aVoid : theEntity->Voids) {
                aTell (aVoid.get(), "lies in an outer shell that does not close");
            }
            return;
        }
    }
    std::vector<L::Kept> aVoidsOf (anOuters.size());
    bool                 hasVoid = false;
    size_t               aCloseChecks = L::THE_MAX_CLOSE_PAIRS;
    for (const auto& aVoid : theEntity->Voids) {
        boost::intrusive_ptr<Base_Binder> aBinder;
        TopoDS_Shape                      aShell = L::ConvertShell (aVoid, aGenerator, aBinder);
        if (aShell.IsNull() || aShell.ShapeType() != TopAbs_SHELL) {
            aTell (aVoid.get(), "could not be converted");
            continue;
        }
        // Closed at corners as the outer shell is.
        const TopoDS_Shape aClosed = IFCGTopo_Helper::ClosedAtCorners (aShell, IFCGTopo_Helper::FuzzyValue());
        if (!aClosed.IsSame (aShell)) {
            aShell = aClosed;
            aBinder.reset();
        }
        if (!BRep_Tool::IsClosed (aShell)) {
            aTell (aVoid.get(), "is not a closed shell");
            continue;
        }
        TopoDS_Solid aSolid;
        BRep_Builder().MakeSolid (aSolid);
        TopoDS_Shape aContainer = aSolid;
        L::AddShared (aContainer, aShell, aBinder);
        L::Bound aBound;
        if (!L::MakeBound (aSolid, aBinder, aBound)) {
            aTell (aVoid.get(), "bounds no volume");
            continue;
        }
        size_t anIn = 0;
        while (anIn < anOuters.size() && !L::IsInside (aBound, anOuters[anIn])) {
            ++anIn;
        }
        if (anIn == anOuters.size()) {
            aTell (aVoid.get(), "does not lie inside the outer shell");
            continue;
        }
        if (!aVoidsOf[anIn].IsApart (aBound, aCloseChecks)) {
            aTell (aVoid.get(), "meets another void of the body");
            continue;
        }
        aVoidsOf[anIn].Add (aBound);
        hasVoid = true;
    }
    if (!hasVoid) {
        return;
    }
    // Each solid of the outer shell that holds voids: the outer shell facing
    // out first, then the voids facing into themselves, away from the
    // material around them. Sound when its shells are, each checked alone
    // and their places above: the healing would walk every face again.
    const bool      isConcurrent = aGenerator.IsConcurrent();
    BRep_Builder    aBuilder;
    TopoDS_Compound aLumps;
    aBuilder.MakeCompound (aLumps);
    for (size_t i = 0; i < anOuters.size(); ++i) {
        if (aVoidsOf[i].Voids.empty()) {
            aBuilder.Add (aLumps, aPieces[i]);
            continue;
        }
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        TopoDS_Shape aContainer = aSolid;
        L::AddShared (aContainer, anOuters[i].Shell, anOuters[i].Binder);
        bool isSound = IFCGTopo_Helper::IsSoundPolyhedron (anOuters[i].Solid, Precision::Confusion(), isConcurrent);
        for (const L::Bound& aVoid : aVoidsOf[i].Voids) {
            L::AddShared (aContainer, aVoid.Shell.Reversed(), aVoid.Binder);
            isSound = isSound && IFCGTopo_Helper::IsSoundPolyhedron (aVoid.Solid, Precision::Confusion(), isConcurrent);
        }
        if (isSound && aContext) {
            aContext->NoteBuiltSound (aSolid);
        }
        if (anOuters.size() == 1) {
            theResult = new TopoDS_HShape (aSolid);
            return;
        }
        aBuilder.Add (aLumps, aSolid);
    }
    theResult = new TopoDS_HShape (aLumps);
}

} // namespace internal
} // namespace velto
