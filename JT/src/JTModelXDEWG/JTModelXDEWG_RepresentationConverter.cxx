/*
 * Visits the representations of one part and stores what they convert to in a shared part target:
 * the B-rep as one segment, each polygonal representation as one level of detail. Both visits
 * first check the writer parameters, then let delayed data convert in a way that can be
 * interrupted, and only then read the data. The B-rep visit leaves its shape behind, which the
 * polygonal visit uses to turn relative deflections into absolute ones. Without that shape the
 * part is searched for a B-rep.
 */
#include <JTModelXDEWG_RepresentationConverter.hxx>

#include <JTModelXDEWG_BRepRepresentationConverter.hxx>
#include <JTModelXDEWG_PolyRepresentationConverter.hxx>

#include <Base_Debugger.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_Representation.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {
namespace internal {

// Apart from the target, which is shared by handle, the arguments are kept as references and must
// outlive the visitor. This includes the name, so a temporary string must not be passed.
JTModelXDEWG_RepresentationConverter::JTModelXDEWG_RepresentationConverter (const ModelData_Part&                           thePart,
                                                                            const TCollection_ExtendedString&               theName,
                                                                            const JT_WriterParameters&                      theParameters,
                                                                            const std::shared_ptr<Base_RWInfo>&             theInfo,
                                                                            Base_ProgressScope&                             theScope,
                                                                            const opencascade::handle<JTWGTopo_PartTarget>& theTarget)
    : myPart (thePart),
      myName (theName),
      myParameters (theParameters),
      myInfo (theInfo),
      myScope (theScope),
      myTarget (theTarget),
      myIsBRepDone (false)
{}

void JTModelXDEWG_RepresentationConverter::operator() (const ModelData_BRepRepresentation& theRep)
{
    // Opened before the checks, so a representation that is skipped still takes up its share of
    // the progress.
    Base_ProgressScope aScope (myScope, 1.f);
    if (myIsBRepDone || !myParameters.SaveBRepRepresentation()) {
        return;
    }
    // Set before the conversion, so a first B-rep that is empty or interrupted still keeps later
    // ones from being converted.
    myIsBRepDone = true;
    // The bodies a reader left to convert on demand break off with an
    // interrupted write, which Get() would run to its end.
    if (!ModelG_WriterHelper::ConvertOnDemand (theRep, myScope.Owner())) {
        return;
    }
    const ModelData_BodyList& aBodies = theRep.Get();
    if (aBodies.IsNull()) {
        return;
    }
    // Kept beyond this visit for the relative deflections of the polygonal representations.
    myShape = aBodies.ToOCC();
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving()) {
        aDebugger.Save (myShape, "velto_debug_jt_part_brep");
    }
    Base_ProgressStatus aStatus = myScope.Owner();
    JTModelXDEWG_BRepRepresentationConverter::Convert (myPart, myName, myParameters, myInfo, aStatus, myTarget->XTBRepSegment);
}

void JTModelXDEWG_RepresentationConverter::operator() (const ModelData_PolyRepresentation& theRep)
{
    Base_ProgressScope aScope (myScope, 1.f);
    if (!myParameters.SavePolyRepresentation()) {
        return;
    }
    // A mesh made on demand (of the B-rep, or of bodies yet to convert)
    // breaks off alike.
    if (!ModelG_WriterHelper::ConvertOnDemand (theRep, myScope.Owner())) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = theRep.Get();
    if (aShapes.IsNull()) {
        return;
    }
    // Keeps its initial values when the representation has no mesher parameters.
    JTWGTopo_PartTarget::PolyRepresentationParameters aLevel;
    if (const ModelAlgo_BRepMesherParameters* aMesher = theRep.Impl()->MesherParameters().get()) {
        ConvertMesherParameters (*aMesher, aLevel);
    }
    opencascade::handle<TColStd_HArray1OfTransient> anArray;
    Base_ProgressStatus                             aStatus = myScope.Owner();
    JTModelXDEWG_PolyRepresentationConverter::Convert (aShapes, myName, myParameters, myInfo, aStatus, anArray);
    // The level is added even if no shape gave a target, so levels follow the order of the visits.
    myTarget->LODs.emplace_back (anArray, aLevel);
}

// Either both deflections are set or neither is. An absolute deflection needs no shape and returns
// early. For a relative one, 0.01 with a box diagonal of 200 gives 2.
void JTModelXDEWG_RepresentationConverter::ConvertMesherParameters (const ModelAlgo_BRepMesherParameters&              theParameters,
                                                                    JTWGTopo_PartTarget::PolyRepresentationParameters& theResult)
{
    // Radians to degrees: 0.5 becomes about 28.65.
    const double anAngle = theParameters.AngularDeflection() * 180. / 3.141592653589793;
    if (!theParameters.IsRelativeChordalDeflection()) {
        theResult.ChordalDeflection = theParameters.ChordalDeflection();
        theResult.AngularDeflection = anAngle;
        return;
    }
    // The shape is missing when B-reps are not written or when the polygonal representation is
    // visited first. The search ends at the first B-rep, even one without bodies, and a shape it
    // finds is kept for the next level.
    if (myShape.IsNull()) {
        for (ModelData_Part::RepresentationIterator anIt (myPart); anIt.HasNext();) {
            const ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() != ModelData_BRepRepresentation::GetTypeId()) {
                continue;
            }
            const ModelData_BodyList& aBodies = static_cast<const ModelData_BRepRepresentation&> (aRep).Get();
            if (!aBodies.IsNull()) {
                myShape = aBodies.ToOCC();
            }
            break;
        }
    }
    if (myShape.IsNull()) {
        return;
    }
    const double aChordal = theParameters.ChordalDeflection() * Base_IncrementalMeshTriangulator::BBDiag (myShape);
    // Written as a negation so that a NaN is turned away together with zero and negative values.
    if (!(aChordal > 0.)) {
        return;
    }
    theResult.ChordalDeflection = aChordal;
    theResult.AngularDeflection = anAngle;
}

} // namespace internal
} // namespace velto
