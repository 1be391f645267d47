/*
 * Counts triangles and faces, and computes, moves and adds up validation properties. The counting
 * overloads lead into one another: a general representation is sorted by its type id, a B-rep is
 * reduced to the shape of its bodies, and a shape is explored face by face. A null shape or
 * representation counts as 0. A properties record is meant to be computed in the shape's own
 * frame, then placed, then added to a sum. Lookup by display name reads the default plug-in cache,
 * so it finds nothing before that cache has been filled.
 */
#include <TornavellLib_Helper.hxx>

#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Shape.hxx>
#include <TornavellLib_PluginCache.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <limits>

namespace velto {

namespace {

class TornavellLib_Helper_PolyCollector : public ModelData_Model::VoidElementVisitor,
                                          public ModelData_Part::VoidRepresentationVisitor
{
public:
    // The collector is both the element visitor and the representation visitor: a part reached in
    // the model walk sends the same object on to its own representations.
    void operator() (const ModelData_Part& thePart) override { thePart.Accept (static_cast<ModelData_Part::RepresentationVisitor&> (*this)); }
    // Overriding one operator() here hides the inherited ones, hence the using-declaration that
    // follows.
    void operator() (const ModelData_PolyRepresentation& theRep) override { myReps.push_back (theRep); }
    using ModelData_Part::VoidRepresentationVisitor::operator();

    std::vector<ModelData_PolyRepresentation> myReps;
};

// One body serves shapes and representations: overload resolution on T picks the matching triangle
// count and the ModelAlgo computations.
template <typename T>
TornavellLib_Helper::ValidationProperties TornavellLib_Helper_Compute (const T& theObject)
{
    TornavellLib_Helper::ValidationProperties aResult;
    aResult.myNumberOfTriangles = TornavellLib_Helper::GetNumOfTriangles (theObject);
    aResult.mySurfaceArea       = ModelAlgo_ValidationProperty::ComputeSurfaceArea (theObject);
    aResult.myVolume            = ModelAlgo_ValidationProperty::ComputeVolume (theObject);
    ModelData_Point aCentroid (0., 0., 0.);
    ModelAlgo_ValidationProperty::ComputeCentroid (theObject, aCentroid);
    const double aLowest = std::numeric_limits<double>::lowest();
    // The lowest double in a coordinate is read as the mark of a missing centroid, and one such
    // coordinate is enough. The marked point is still stored, so myHasCentroid has to be tested
    // before myCentroid is used.
    aResult.myHasCentroid = aCentroid.X() != aLowest && aCentroid.Y() != aLowest && aCentroid.Z() != aLowest;
    aResult.myCentroid    = aCentroid;
    return aResult;
}

} // namespace

TornavellLib_Helper::ValidationProperties::ValidationProperties()
    : myNumberOfTriangles (-1),
      mySurfaceArea (-1.),
      myVolume (-1.),
      myHasCentroid (false),
      myCentroid (0., 0., 0.)
{}

// Call this once per placement, before the record is added to a sum: a second call would scale and
// move the values again. The triangle count does not depend on the placement and stays.
void TornavellLib_Helper::ValidationProperties::Place (const gp_Trsf& theTrsf)
{
    // Unknown values stay negative.
    const double aScale = std::abs (theTrsf.ScaleFactor());
    // The absolute scale keeps results positive for mirroring placements. With a scale factor of
    // -2, an area of 10 becomes 40 and a volume of 10 becomes 80.
    if (mySurfaceArea > 0.) {
        mySurfaceArea *= aScale * aScale;
    }
    if (myVolume > 0.) {
        myVolume *= aScale * aScale * aScale;
    }
    if (myHasCentroid) {
        // gp_Pnt carries the point through the full transformation: rotation, scale and
        // translation.
        gp_Pnt aCentroid (myCentroid.X(), myCentroid.Y(), myCentroid.Z());
        aCentroid.Transform (theTrsf);
        myCentroid = ModelData_Point (aCentroid.X(), aCentroid.Y(), aCentroid.Z());
    }
}

TornavellLib_Helper::ValidationProperties& TornavellLib_Helper::ValidationProperties::operator+= (
    const ValidationProperties& theOther)
{
    // The test keeps the -1 of an unknown term out of the sum, which it would otherwise lower by
    // one; the volume and the triangle count are guarded in the same way.
    if (theOther.mySurfaceArea > 0.) {
        mySurfaceArea += theOther.mySurfaceArea;
    }
    if (theOther.myVolume > 0.) {
        // The volume before the addition is the weight of the present centroid, so it is saved
        // before myVolume changes.
        const double aVolume = myVolume;
        myVolume += theOther.myVolume;
        if (theOther.myHasCentroid) {
            if (myHasCentroid && aVolume + theOther.myVolume != 0.) {
                const double aSum = aVolume + theOther.myVolume;
                // Volume-weighted mean: volume 1 with its centroid at X = 0 plus volume 3 at X = 4
                // gives (0 * 1 + 4 * 3) / 4 = 3.
                myCentroid = ModelData_Point ((myCentroid.X() * aVolume + theOther.myCentroid.X() * theOther.myVolume) / aSum,
                                              (myCentroid.Y() * aVolume + theOther.myCentroid.Y() * theOther.myVolume) / aSum,
                                              (myCentroid.Z() * aVolume + theOther.myCentroid.Z() * theOther.myVolume) / aSum);
            } else {
                myCentroid    = theOther.myCentroid;
                myHasCentroid = true;
            }
        } else {
            // This term has a volume but no centroid, so the mean can no longer stand for the
            // whole volume.
            myHasCentroid = false;
        }
    } else {
        // A term without a known volume cannot be weighed in: the sum has no
        // centroid any more, though it keeps the term's point.
        myHasCentroid = false;
        if (theOther.myHasCentroid) {
            myCentroid = theOther.myCentroid;
        }
    }
    if (theOther.myNumberOfTriangles > 0) {
        myNumberOfTriangles += theOther.myNumberOfTriangles;
    }
    return *this;
}

int TornavellLib_Helper::GetNumOfTriangles (const ModelData_PolyRepresentation& theRep)
{
    if (theRep.IsNull()) {
        return 0;
    }
    const ModelData_PolyShapeList& aList = theRep.Get();
    int aCount = 0;
    for (size_t i = 0; i < aList.Size(); ++i) {
        const ModelData_PolyVertexSet& aSet = aList.Element (i);
        // The type id test is what makes the static downcast below valid; polygonal sets of other
        // types, such as line or point sets, add nothing.
        if (!aSet.IsNull() && aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            aCount += static_cast<const ModelData_IndexedTriangleSet&> (static_cast<const ModelData_BaseObject&> (aSet)).NumberOfFaces();
        }
    }
    return aCount;
}

int TornavellLib_Helper::GetNumOfTriangles (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return 0;
    }
    int aCount = 0;
    // The explorer meets a face once for each place it is used, so a face shared by two solids of
    // a compound is counted twice.
    for (TopExp_Explorer anExp (static_cast<const TopoDS_Shape&> (theShape), TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLocation;
        // The location is required by the call but not used, since moving a face does not change
        // its number of triangles. A face that was never meshed has a null triangulation and adds
        // 0.
        const Handle (Poly_Triangulation)& aTriangulation = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLocation);
        if (!aTriangulation.IsNull()) {
            aCount += aTriangulation->NbTriangles();
        }
    }
    return aCount;
}

int TornavellLib_Helper::GetNumOfTriangles (const ModelData_BRepRepresentation& theRep)
{
    if (theRep.IsNull()) {
        return 0;
    }
    const ModelData_BodyList& aBodies = theRep.Get();
    // The body list is passed on as a shape so that the face exploration above does the counting.
    return aBodies.IsNull() ? 0 : GetNumOfTriangles (static_cast<const ModelData_Shape&> (aBodies));
}

int TornavellLib_Helper::GetNumOfTriangles (const ModelData_Representation& theRep)
{
    if (theRep.IsNull()) {
        return 0;
    }
    // The static casts rely on these type id comparisons; a representation of another type gives 0
    // and no error.
    if (theRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
        return GetNumOfTriangles (static_cast<const ModelData_PolyRepresentation&> (theRep));
    }
    if (theRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
        return GetNumOfTriangles (static_cast<const ModelData_BRepRepresentation&> (theRep));
    }
    return 0;
}

int TornavellLib_Helper::GetNumOfTriangles (const ModelData_Model& theModel, const QString& theName)
{
    // QString already holds UTF-16, so its buffer is only reinterpreted for the comparison with
    // the representation names.
    const Base_UTF16String aName (reinterpret_cast<const unsigned short*> (theName.utf16()));
    int aCount = 0;
    // A part used twice in the model is collected twice: with a 100-triangle representation of
    // this name it adds 200.
    for (const ModelData_PolyRepresentation& aRep : CollectPolyRepresentations (theModel)) {
        if (aRep.Name() == aName) {
            aCount += GetNumOfTriangles (aRep);
        }
    }
    return aCount;
}

int TornavellLib_Helper::GetNumOfFaces (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        return 0;
    }
    int aCount = 0;
    for (TopExp_Explorer anExp (static_cast<const TopoDS_Shape&> (theShape), TopAbs_FACE); anExp.More(); anExp.Next()) {
        // Faces are counted whether or not they are meshed, unlike the triangle counts.
        ++aCount;
    }
    return aCount;
}

int TornavellLib_Helper::GetNumOfFaces (const ModelData_BRepRepresentation& theRep)
{
    if (theRep.IsNull()) {
        return 0;
    }
    const ModelData_BodyList& aBodies = theRep.Get();
    return aBodies.IsNull() ? 0 : GetNumOfFaces (static_cast<const ModelData_Shape&> (aBodies));
}

std::vector<ModelData_PolyRepresentation> TornavellLib_Helper::CollectPolyRepresentations (const ModelData_Model& theModel)
{
    TornavellLib_Helper_PolyCollector aCollector;
    // The cast hands the collector over as an element visitor; the step into each part's
    // representations happens in its own part operator.
    theModel.Accept (static_cast<ModelData_Model::ElementVisitor&> (aCollector));
    return aCollector.myReps;
}

TornavellLib_Helper::ValidationProperties TornavellLib_Helper::ComputeValidationProperties (const ModelData_Shape& theShape)
{
    return TornavellLib_Helper_Compute (theShape);
}

TornavellLib_Helper::ValidationProperties TornavellLib_Helper::ComputeValidationProperties (const ModelData_Representation& theRep)
{
    return TornavellLib_Helper_Compute (theRep);
}

// The order of theIds decides between objects with equal display names. Ids without a cache record
// are passed over, and a null QUuid tells the caller that nothing matched.
QUuid TornavellLib_Helper::FindGUID (const QList<QUuid>& theIds, const QString& theText)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    for (const QUuid& anId : theIds) {
        const auto aData = aCache->myObjectData.constFind (anId);
        if (aData != aCache->myObjectData.constEnd() && aData.value()->myDisplayName == theText) {
            return anId;
        }
    }
    return QUuid();
}

QString TornavellLib_Helper::NotificationTextWithMail (const QString& theFirst, const QString& theSecond,
                                                       const QString& theAddress)
{
    // One arg call fills both %1 places. It applies to the link alone, so a %1 inside the two
    // surrounding texts stays as written.
    return theFirst + QStringLiteral ("<a href=\"mailto:%1\">%1</a>").arg (theAddress) + theSecond;
}

} // namespace velto
