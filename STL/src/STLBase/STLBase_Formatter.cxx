#include <STLBase_Formatter.hxx>

#include <Base_Helper.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STL_WriterParameters.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DExp_ShapeNodeExplorer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Base_Logger.hxx>
#include <Base_ParallelFor.hxx>
#include <Base_Settings.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <future>
#include <vector>

namespace velto {
namespace internal {

STLBase_Formatter::STLBase_Formatter (std::ostream& theStream)
: myUnitFactor (1.0),
  myStream (theStream),
  myHasNames (false),
  myGeneratorUsed (false),
  myMultiPart (false),
  myNbFacets (0)
{}

STLBase_Formatter::~STLBase_Formatter()
{}

Base_String STLBase_Formatter::GeneratorText()
{
    return Base_String (std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")");
}

size_t STLBase_Formatter::NumberOfTriangles (const X3DGeometry3D_IndexedFaceSet* theFaceSet)
{
    return theFaceSet ? static_cast<size_t> (theFaceSet->NumberOfFaces()) : 0;
}

std::string STLBase_Formatter::EffectiveName (const Base_String& theName) const
{
    const std::string aName (theName.Data());
    if (!myHasNames) {
        return myGeneratorUsed ? std::string() : std::string (GeneratorText().Data());
    }
    if (aName.empty() || aName == GeneratorText().Data()) {
        return aName;
    }
    const auto anIt = myNameCounters.find (aName);
    if (anIt == myNameCounters.end() || anIt->second == 0) {
        return aName;
    }
    return aName + "_" + std::to_string (anIt->second);
}

void STLBase_Formatter::CountName (const Base_String& theName)
{
    if (!myHasNames) {
        myGeneratorUsed = true;
        return;
    }
    const std::string aName (theName.Data());
    if (!aName.empty() && aName != GeneratorText().Data()) {
        ++myNameCounters[aName];
    }
}

bool STLBase_Formatter::Facet (const X3DGeometry3D_IndexedFaceSet& theFaceSet,
                               const gp_Trsf&                      theTrsf,
                               int                                 theFacet,
                               gp_Pnt                              thePoints[3],
                               gp_XYZ&                             theNormal) const
{
    const int aNbNodes = theFaceSet.NumberOfVertices();
    for (int k = 0; k < 3; ++k) {
        const int anIndex = theFaceSet.CoordinateIndex (theFacet, k);
        if (anIndex < 0 || anIndex >= aNbNodes) {
            return false;
        }
        const ModelData_Point& aPoint = theFaceSet.Coordinate (anIndex);
        thePoints[k] = gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (theTrsf);
        thePoints[k].SetXYZ (thePoints[k].XYZ() / myUnitFactor);
    }
    if (!theFaceSet.Ccw() != ModelG_WriterHelper::IsMirror (theTrsf)) {
        // The vertex order is what most readers use: a clockwise set is
        // written reversed, with the normal that order gives, and so is a
        // set placed by a mirror, which turns its order the other way.
        std::swap (thePoints[1], thePoints[2]);
    }
    theNormal            = (thePoints[1].XYZ() - thePoints[0].XYZ()).Crossed (thePoints[2].XYZ() - thePoints[0].XYZ());
    const double aLength = theNormal.Modulus();
    if (!(aLength > DBL_MIN) || !std::isfinite (aLength)) {
        return false; // no area, or coordinates that are no numbers
    }
    theNormal /= aLength;
    return true;
}

size_t STLBase_Formatter::NumberOfFacets (const X3DGeometry3D_IndexedFaceSet* theFaceSet, const gp_Trsf& theTrsf) const
{
    size_t aCount = 0;
    gp_Pnt aPoints[3];
    gp_XYZ aNormal;
    for (int t = 0; theFaceSet && t < theFaceSet->NumberOfFaces(); ++t) {
        aCount += Facet (*theFaceSet, theTrsf, t, aPoints, aNormal) ? 1 : 0;
    }
    return aCount;
}

void STLBase_Formatter::FormatPart (std::string&, const Base_String&)
{}

bool STLBase_Formatter::Format (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph,
                                const Base_ProgressStatus& theStatus,
                                const STL_WriterParameters& theParameters)
{
    mySceneGraph = theSceneGraph;
    // Binary STL has one header and one count: several solids in a row make
    // a file other readers refuse or read only the start of.
    myMultiPart  = theParameters.MultiPart() && HasSolidsPerShape();
    struct Shape
    {
        const X3DGeometry3D_IndexedFaceSet* FaceSet;
        gp_Trsf                             Trsf;
        const Base_String*                  Name; //!< the shape node's, kept by the scene
        size_t                              NbFacets;
    };
    std::vector<Shape> aShapes;
    for (X3DExp_ShapeNodeExplorer anExp (mySceneGraph); anExp.More(); anExp.Next()) {
        aShapes.push_back ({ dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (anExp.Current()->Geometry().get()),
                             anExp.Location(), &anExp.Current()->DEF(), 0 });
    }
    Base_ProgressScope aScope (theStatus);
    aScope.SetRange (0.f, static_cast<float> (aShapes.size()));

    // The facets written are counted first: the binary header holds them
    // all, and a shape without any gets no solid.
    Base_ParallelFor (aShapes.size(), [&] (size_t i) { aShapes[i].NbFacets = NumberOfFacets (aShapes[i].FaceSet, aShapes[i].Trsf); });
    size_t aSkipped = 0;
    myNbFacets      = 0;
    for (const Shape& aShape : aShapes) {
        myNbFacets += aShape.NbFacets;
        aSkipped += NumberOfTriangles (aShape.FaceSet) - aShape.NbFacets;
    }

    myNameCounters.clear();
    myGeneratorUsed = false;
    std::string aChunk;
    if (!myMultiPart) {
        FormatHeader (aChunk);
    }

    myHasNames = false;
    for (const Shape& aShape : aShapes) {
        const std::string aName (aShape.Name->Data());
        if (!aName.empty()) {
            myHasNames = true;
            myNameCounters.emplace (aName, 0);
        }
    }

    // The facets' text is made on all threads a batch of shapes at a time,
    // so that what is kept stays small, and written in the shapes' order,
    // each batch in one piece: a write per shape cost a system call per
    // few thousand bytes.
    std::vector<std::string> aTexts, anOpenings, aClosings;
    std::vector<size_t>      anOffsets;
    // Each batch is written while the next one is made: a write copies
    // megabytes into the system's cache, which kept every thread waiting
    // (of a steel model's 8.8 MB, some 10 ms of 25). One write at a time,
    // in the batches' order; the stream is looked at only between writes.
    const bool isConcurrent = Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    std::string       aWritten;
    std::future<void> aWriting;
    for (size_t aFirst = 0; aFirst < aShapes.size();) {
        size_t aLast = aFirst, aNbPending = 0;
        while (aLast < aShapes.size() && (aLast == aFirst || aNbPending < (1u << 16))) {
            aNbPending += aShapes[aLast++].NbFacets;
        }
        aTexts.assign (aLast - aFirst, std::string());
        Base_ParallelFor (aLast - aFirst, [&] (size_t i) {
            // The C locale is set per thread: numbers take a point on each.
            Standard_CLocaleSentry aLocale;
            const Shape& aShape = aShapes[aFirst + i];
            std::string& anOut  = aTexts[i];
            for (int t = 0; aShape.NbFacets != 0 && t < aShape.FaceSet->NumberOfFaces(); ++t) {
                gp_Pnt aPoints[3];
                gp_XYZ aNormal;
                if (Facet (*aShape.FaceSet, aShape.Trsf, t, aPoints, aNormal)) {
                    FormatTriangle (anOut, aNormal, aPoints[0], aPoints[1], aPoints[2]);
                }
            }
        });
        // The solids' openings and closings in the shapes' order (the names
        // count as they are written), then every piece copied to its place
        // in the batch on all threads.
        const size_t aNb = aLast - aFirst;
        anOpenings.assign (aNb, std::string());
        aClosings.assign (aNb, std::string());
        anOffsets.assign (aNb, 0);
        size_t aSize = aChunk.size();
        for (size_t i = 0; i < aNb; ++i) {
            anOffsets[i] = aSize;
            if (aShapes[aFirst + i].NbFacets == 0) {
                continue; // no solid for a shape without facets
            }
            if (myMultiPart) {
                FormatPart (anOpenings[i], *aShapes[aFirst + i].Name);
                FormatFooter (aClosings[i], *aShapes[aFirst + i].Name);
            }
            aSize += anOpenings[i].size() + aTexts[i].size() + aClosings[i].size();
        }
        aChunk.resize (aSize);
        char* const aBuffer = &aChunk[0];
        Base_ParallelFor (aNb, [&] (size_t i) {
            char* aPlace = aBuffer + anOffsets[i];
            for (const std::string* aPiece : { &anOpenings[i], &aTexts[i], &aClosings[i] }) {
                std::memcpy (aPlace, aPiece->data(), aPiece->size());
                aPlace += aPiece->size();
            }
        });
        if (aWriting.valid()) {
            aWriting.get();
        }
        if (!myStream.good()) {
            break;
        }
        aWritten.swap (aChunk);
        aChunk.clear();
        aWriting = std::async (isConcurrent ? std::launch::async : std::launch::deferred, [this, &aWritten]() {
            myStream.write (aWritten.data(), static_cast<std::streamsize> (aWritten.size()));
        });
        if (!isConcurrent) {
            aWriting.get();
        }
        aFirst = aLast;
    }
    if (aWriting.valid()) {
        aWriting.get();
    }
    if (!myMultiPart) {
        FormatFooter (aChunk, GeneratorText());
    }
    myStream.write (aChunk.data(), static_cast<std::streamsize> (aChunk.size()));
    if (aSkipped != 0) {
        VELTO_LOG_WARNING ("STL writer: " << aSkipped << " facets of no area or naming points that do not exist are left out");
    }
    myNameCounters.clear();
    myStream.flush();
    return myStream.good();
}

} // namespace internal
} // namespace velto
