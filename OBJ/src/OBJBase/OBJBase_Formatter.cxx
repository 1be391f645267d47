#include <OBJBase_Formatter.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelG_TextureReferences.hxx>
#include <ModelG_WriterHelper.hxx>
#include <OBJ_WriterParameters.hxx>
#include <X3DExp_PointSharer.hxx>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Keeps the polygonal representation it is shown.
class OBJBase_Formatter_PartVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation&) override {}
    void operator() (const ModelData_PolyRepresentation& theRep) override { myRep = theRep; }

    ModelData_PolyRepresentation myRep;
};

//! Appearances equal in value are one material, unless their materials
//! carry different names: the names are what a reader of the file sees.
struct OBJBase_Formatter_SameMaterial
{
    bool operator() (const ModelData_Appearance& theLeft, const ModelData_Appearance& theRight) const
    {
        if (!(theLeft == theRight)) {
            return false;
        }
        const ModelData_MaterialObject aLeft = theLeft.Material(), aRight = theRight.Material();
        return aLeft.IsNull() || aRight.IsNull() || aLeft.Name() == aRight.Name();
    }
};

//! The text of one shape of a part: its group and material lines, then the
//! lines of its triangle set, whose indices count on from the offsets of the
//! sets written before it. The sets' text is made on all threads and written
//! in the parts' order, the same bytes as one after the other.
struct OBJBase_Formatter_Piece
{
    std::string                  Head; //!< the lines before the set's, made in order
    ModelData_IndexedTriangleSet Set;  //!< null when the shape has no triangles to write
    gp_Trsf                      Trsf;
    std::string                  Material;
    //! The materials of a set whose faces have colours, one per colour, and
    //! each face's among them; empty otherwise.
    std::vector<std::string>     FaceMaterials;
    std::vector<int>             FaceMaterial;
    long long                    VertexOffset   = 0;
    long long                    NormalOffset   = 0;
    long long                    TexCoordOffset = 0;
    //! The written vertex of each of the set's vertices: corners at one
    //! point share it (an STL mesh holds each corner on its own). Empty
    //! when no two vertices share a point.
    std::vector<int>             Shared;
    std::string                  Text;            //!< the set's lines
    size_t                       NonFinite = 0;   //!< values written as 0 because they are no numbers
    size_t                       LeftOut   = 0;   //!< triangles left out: a corner is no point
};

//! The state of one Format call.
class OBJBase_OBJGenerator
{
public:
    OBJBase_OBJGenerator (std::ostream& theStream, const Base_UTF16String& theMtlPath, const OBJ_WriterParameters& theParameters)
    : myStream (theStream),
      myMtlPath (theMtlPath),
      myParameters (theParameters),
      myCoef (theParameters.Impl()->UnitCoef()),
      myDecimals (theParameters.NumberOfDecimals())
    {}

    //! False when cancelled.
    bool BuildAndSave (const ModelG_WriterHelper::PlacedPartList& theParts, const Base_ProgressStatus& theStatus);

    bool WriteMaterialLibrary() const;

    //! Whether a triangle set was written: the parts may all be without one.
    bool HasWritten() const { return myNbSets > 0; }

private:
    std::string GroupName (const ModelG_WriterHelper::PlacedPart& theOccurrence, size_t theShape);
    std::string MaterialName (const ModelData_Appearance& theAppearance);
    //! A material for each colour of theSet's faces, which win over its
    //! appearance's diffuse colour, as the other writers draw them.
    void        AddFaceMaterials (OBJBase_Formatter_Piece& thePiece, const ModelData_Appearance& theAppearance);
    //! Takes theSet's place among the sets written: the offsets its indices count from.
    void        AddSet (OBJBase_Formatter_Piece& thePiece, const ModelData_IndexedTriangleSet& theSet);
    void        WriteSet (OBJBase_Formatter_Piece& thePiece) const;
    void        WriteNumbers (OBJBase_Formatter_Piece& thePiece, const char* thePrefix, const double* theValues, int theCount) const;
    static void AppendIndex (std::string& theOut, long long theIndex);
    //! theName as one line of the file: a line end would end the statement
    //! and start one of no meaning, and a backslash at the end joins the
    //! next line to it; each is written as a blank. True when one was.
    static bool OneLine (std::string& theName);
    //! Makes the text of the pieces kept (their sets on all threads) and
    //! hands it to the stream in their order.
    void        WritePieces();
    //! Hands the text kept back to the stream: always, or once it is large.
    void        Flush (bool theAlways);

private:
    std::ostream&               myStream;
    std::string                 myOut; //!< text not yet handed to the stream
    std::vector<OBJBase_Formatter_Piece> myPieces; //!< shapes met and not written yet
    Base_UTF16String            myMtlPath;
    const OBJ_WriterParameters& myParameters;
    double                      myCoef;
    int                         myDecimals;

    std::unordered_map<ModelData_Appearance, std::string, ModelData_AppearanceHash, OBJBase_Formatter_SameMaterial> myWritten;
    std::vector<ModelData_Appearance>                                                myWrittenOrder;
    std::unordered_set<std::string>                                                  myGivenNames;
    std::unordered_map<std::string, unsigned>                                        myGroupNames;
    size_t    myNonFinite      = 0; //!< values written as 0 because they are no numbers
    size_t    myLeftOut        = 0; //!< triangles left out: a corner is no point
    size_t    myNbSets         = 0; //!< triangle sets written
    bool      myHasLineEnd     = false; //!< a name's line ends, or its last backslash, were written as blanks
    long long myVertexOffset   = 0;
    long long myNormalOffset   = 0;
    long long myTexCoordOffset = 0;
    int       myUnnamed        = 0;
    int       myMaterialNumber = 1;
};

void OBJBase_OBJGenerator::WriteNumbers (OBJBase_Formatter_Piece& thePiece,
                                         const char*              thePrefix,
                                         const double*            theValues,
                                         int                      theCount) const
{
    std::string& anOut = thePiece.Text;
    anOut += thePrefix;
    // Wide enough for any double in fixed notation with the few decimals used.
    char aNumber[400];
    for (int i = 0; i < theCount; ++i) {
        if (i > 0) {
            anOut += ' ';
        }
        // OBJ has no spelling for a value that is no number: it is written
        // as 0 and counted for the warning.
        const bool   isFinite = std::isfinite (theValues[i]);
        const double aValue   = isFinite ? theValues[i] : 0.;
        thePiece.NonFinite += isFinite ? 0 : 1;
        // The same text as printf's "%.*f" (the conversion is defined so),
        // without its locale and multi-precision path: the numbers were most
        // of the writer's time.
        const std::to_chars_result aResult =
            std::to_chars (aNumber, aNumber + sizeof (aNumber), aValue, std::chars_format::fixed, myDecimals);
        anOut.append (aNumber, aResult.ec == std::errc() ? static_cast<size_t> (aResult.ptr - aNumber) : 0);
    }
    anOut += '\n';
}

bool OBJBase_OBJGenerator::OneLine (std::string& theName)
{
    bool isChanged = Base_Helper::BlankLineEnds (theName);
    if (!theName.empty() && theName.back() == '\\') {
        theName.back() = ' ';
        isChanged      = true;
    }
    return isChanged;
}

void OBJBase_OBJGenerator::AppendIndex (std::string& theOut, long long theIndex)
{
    char aDigits[24];
    const std::to_chars_result aResult = std::to_chars (aDigits, aDigits + sizeof (aDigits), theIndex);
    theOut.append (aDigits, static_cast<size_t> (aResult.ptr - aDigits));
}

void OBJBase_OBJGenerator::WritePieces()
{
    tbb::this_task_arena::isolate ([this] {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, myPieces.size()), [this] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                if (!myPieces[i].Set.IsNull()) {
                    WriteSet (myPieces[i]);
                }
            }
        });
    });
    for (OBJBase_Formatter_Piece& aPiece : myPieces) {
        myOut += aPiece.Head;
        myOut += aPiece.Text;
        myNonFinite += aPiece.NonFinite;
        myLeftOut += aPiece.LeftOut;
        Flush (false);
    }
    myPieces.clear();
}

void OBJBase_OBJGenerator::Flush (bool theAlways)
{
    if (theAlways || myOut.size() >= (1u << 20)) {
        myStream.write (myOut.data(), static_cast<std::streamsize> (myOut.size()));
        myOut.clear();
    }
}

std::string OBJBase_OBJGenerator::GroupName (const ModelG_WriterHelper::PlacedPart& theOccurrence, size_t theShape)
{
    const Base_UTF16String aPath (theOccurrence.first.second);
    std::string            aName;
    if (aPath.IsEmpty()) {
        return "unnamed" + std::to_string (++myUnnamed);
    }
    const std::string aFull (aPath.ToUTF8().Data());
    const size_t      aSlash = aFull.rfind ('/');
    aName                    = aSlash == std::string::npos ? aFull : aFull.substr (aSlash + 1);
    myHasLineEnd = OneLine (aName) || myHasLineEnd;
    if (myParameters.ReplaceSpacesInNames()) {
        std::replace (aName.begin(), aName.end(), ' ', '_');
    }
    if (!myParameters.OverrideDuplicateNames()) {
        return aName;
    }
    const auto anIt = myGroupNames.emplace (aName, 1u);
    if (!anIt.second) {
        unsigned& aCount = anIt.first->second;
        if (theShape == 0) {
            aName += "_" + std::to_string (aCount);
            ++aCount;
        } else {
            if (aCount >= 2) {
                aName += "_" + std::to_string (aCount);
            }
            aName += "-" + std::to_string (theShape);
        }
    }
    return aName;
}

std::string OBJBase_OBJGenerator::MaterialName (const ModelData_Appearance& theAppearance)
{
    const ModelData_MaterialObject aMaterial = OBJBase_Formatter::AppearanceMaterial (theAppearance);
    if (aMaterial.IsNull()) {
        return myWritten.empty() ? std::string() : std::string ("NoMaterial");
    }
    const auto anIt = myWritten.find (theAppearance);
    if (anIt != myWritten.end()) {
        return anIt->second;
    }
    std::string aName (aMaterial.Name().ToUTF8().Data());
    myHasLineEnd = OneLine (aName) || myHasLineEnd;
    if (aName.empty() || !myGivenNames.insert (aName).second) {
        do {
            aName = "Material_" + std::to_string (myMaterialNumber++);
        } while (!myGivenNames.insert (aName).second);
    }
    myWritten.emplace (theAppearance, aName);
    myWrittenOrder.push_back (theAppearance);
    return aName;
}

void OBJBase_OBJGenerator::AddFaceMaterials (OBJBase_Formatter_Piece& thePiece, const ModelData_Appearance& theAppearance)
{
    const X3DGeometry3D_IndexedFaceSet& aFaceSet =
        static_cast<const ModelData_IndexedTriangleSetImpl*> (thePiece.Set.Impl())->FaceSet();
    if (!aFaceSet.HasColors() || aFaceSet.NumberOfColors() <= 0) {
        return;
    }
    const ModelData_MaterialObject aBase = OBJBase_Formatter::AppearanceMaterial (theAppearance);
    std::unordered_map<ModelData_Color, int, ModelData_ColorHash> aDistinct;
    const int aNbFaces = thePiece.Set.NumberOfFaces();
    thePiece.FaceMaterial.resize (static_cast<size_t> (aNbFaces));
    for (int f = 0; f < aNbFaces; ++f) {
        const ModelData_Color& aColor = aFaceSet.VertexColor (f, 0);
        const auto             anIt   = aDistinct.emplace (aColor, static_cast<int> (aDistinct.size()));
        if (anIt.second) {
            // The look of the set's material, but for its colour.
            ModelData_MaterialObject aMaterial ((ModelData_BaseObject::initialized()));
            if (!aBase.IsNull()) {
                aMaterial.SetAmbientColor (aBase.AmbientColor());
                aMaterial.SetSpecularColor (aBase.SpecularColor());
                aMaterial.SetEmissionColor (aBase.EmissionColor());
                aMaterial.SetShininess (aBase.Shininess());
            }
            aMaterial.SetDiffuseColor (aColor);
            thePiece.FaceMaterials.push_back (MaterialName (ModelData_Appearance (aMaterial)));
        }
        thePiece.FaceMaterial[static_cast<size_t> (f)] = anIt.first->second;
    }
}

void OBJBase_OBJGenerator::AddSet (OBJBase_Formatter_Piece& thePiece, const ModelData_IndexedTriangleSet& theSet)
{
    thePiece.Set            = theSet;
    thePiece.VertexOffset   = myVertexOffset;
    thePiece.TexCoordOffset = myTexCoordOffset;
    thePiece.NormalOffset   = myNormalOffset;
    // OBJ users expect a mesh whose triangles meet at shared vertices: one
    // vertex is written for each point, by its exact coordinates. Normals
    // and texture coordinates keep their own indices.
    std::vector<int> aShared;
    const int        aNbPoints = X3DExp_PointSharer::Points (
        static_cast<const ModelData_IndexedTriangleSetImpl*> (theSet.Impl())->FaceSet(), aShared);
    if (static_cast<size_t> (aNbPoints) < aShared.size()) {
        thePiece.Shared = std::move (aShared);
    }
    myVertexOffset += static_cast<long long> (aNbPoints);
    myTexCoordOffset += theSet.NumberOfUVCoordinates();
    myNormalOffset += theSet.NumberOfNormals();
}

void OBJBase_OBJGenerator::WriteSet (OBJBase_Formatter_Piece& thePiece) const
{
    const ModelData_IndexedTriangleSet& aSet      = thePiece.Set;
    const gp_Trsf&                      aTrsf     = thePiece.Trsf;
    const std::string&                  aMaterial = thePiece.Material;
    std::string&                        anOut     = thePiece.Text;
    const int aNbVertices  = aSet.NumberOfVertices();
    const int aNbNormals   = aSet.NumberOfNormals();
    const int aNbTexCoords = aSet.NumberOfUVCoordinates();
    std::vector<char> isPoint (static_cast<size_t> (std::max (aNbVertices, 0)), 1);
    const std::vector<int>& aShared = thePiece.Shared;
    const auto aVertex = [&aShared] (int theIndex) {
        return aShared.empty() || theIndex < 0 || static_cast<size_t> (theIndex) >= aShared.size() ? theIndex
                                                                                                   : aShared[static_cast<size_t> (theIndex)];
    };
    int aNbWritten = 0;
    for (int i = 0; i < aNbVertices; ++i) {
        const ModelData_Point& aPoint = aSet.Coordinate (i);
        const gp_Pnt           aPlaced = gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (aTrsf);
        const double           aValues[3] = { aPlaced.X() / myCoef, aPlaced.Y() / myCoef, aPlaced.Z() / myCoef };
        isPoint[static_cast<size_t> (i)] =
            std::isfinite (aValues[0]) && std::isfinite (aValues[1]) && std::isfinite (aValues[2]) ? 1 : 0;
        // A point met before is written once, at its first vertex.
        if (aVertex (i) == aNbWritten) {
            WriteNumbers (thePiece, "v ", aValues, 3);
            ++aNbWritten;
        }
    }
    const bool isTextured = myParameters.WriteTextures() && aNbTexCoords > 0;
    const X3DGeometry3D_IndexedFaceSet& aFaceSet =
        static_cast<const ModelData_IndexedTriangleSetImpl*> (aSet.Impl())->FaceSet();
    if (isTextured) {
        for (int i = 0; i < aNbTexCoords; ++i) {
            const ModelData_Point2d& aUV       = aFaceSet.TexCoord (i);
            const double             aValues[2] = { aUV.X(), aUV.Y() };
            WriteNumbers (thePiece, "vt ", aValues, 2);
        }
    }
    const bool hasNormals = myParameters.WriteNormals() && aNbNormals > 0;
    if (hasNormals) {
        for (int i = 0; i < aNbNormals; ++i) {
            const ModelData_BaseVector<float>& aNormal = aSet.Normal (i);
            const gp_Vec aPlaced = gp_Vec (aNormal.X(), aNormal.Y(), aNormal.Z()).Transformed (aTrsf);
            const double aValues[3] = { aPlaced.X(), aPlaced.Y(), aPlaced.Z() };
            WriteNumbers (thePiece, "vn ", aValues, 3);
        }
    }
    if (!aMaterial.empty() && thePiece.FaceMaterials.empty()) {
        anOut += "usemtl " + aMaterial + '\n';
    }
    int aFaceMaterial = -1;
    // A mirror turns the corners' order: written the other way round, the
    // placed triangles keep facing outward.
    const bool isMirror    = ModelG_WriterHelper::IsMirror (aTrsf);
    const int  aCorners[3] = { 0, isMirror ? 2 : 1, isMirror ? 1 : 2 };
    for (int t = 0, aNbFaces = aSet.NumberOfFaces(); t < aNbFaces; ++t) {
        bool hasPoints = true;
        for (int k = 0; k < 3; ++k) {
            const int anIndex = aSet.CoordinateIndex (t, k);
            hasPoints = hasPoints && anIndex >= 0 && anIndex < aNbVertices && isPoint[static_cast<size_t> (anIndex)];
        }
        if (!hasPoints) {
            ++thePiece.LeftOut;
            continue;
        }
        if (!thePiece.FaceMaterials.empty() && thePiece.FaceMaterial[static_cast<size_t> (t)] != aFaceMaterial) {
            aFaceMaterial = thePiece.FaceMaterial[static_cast<size_t> (t)];
            anOut += "usemtl " + thePiece.FaceMaterials[static_cast<size_t> (aFaceMaterial)] + '\n';
        }
        anOut += 'f';
        for (const int k : aCorners) {
            anOut += ' ';
            AppendIndex (anOut, aVertex (aSet.CoordinateIndex (t, k)) + thePiece.VertexOffset + 1);
            if (isTextured) {
                anOut += '/';
                AppendIndex (anOut, aFaceSet.TexCoordIndex (t, k) + thePiece.TexCoordOffset + 1);
            }
            if (hasNormals) {
                anOut += isTextured ? "/" : "//";
                AppendIndex (anOut, aSet.NormalIndex (t, k) + thePiece.NormalOffset + 1);
            }
        }
        anOut += '\n';
    }
}

bool OBJBase_OBJGenerator::BuildAndSave (const ModelG_WriterHelper::PlacedPartList& theParts, const Base_ProgressStatus& theStatus)
{
    const bool isMtl = myParameters.ToGenerateMtlFile();
    {
        Base_ProgressScope aScope (theStatus, -1.f);
        aScope.SetRange (0.f, static_cast<float> (theParts.size()));
        if (isMtl) {
            Base_UTF16String aName;
            Base_Helper::FileName (myMtlPath, aName);
            myOut += std::string ("mtllib ") + aName.ToUTF8().Data() + '\n';
        }
        size_t aNbPending = 0; //!< triangles of the sets kept
        for (size_t i = 0; i < theParts.size() && myStream.good(); ++i) {
            // Text of a batch at a time, so that what is kept stays small.
            if (aNbPending >= (1u << 16)) {
                WritePieces();
                aNbPending = 0;
            }
            Flush (false);
            if (theStatus.WasCanceled()) {
                WritePieces();
                Flush (true);
                return false;
            }
            Base_ProgressScope                      aStep (aScope, 1.f);
            const ModelG_WriterHelper::PlacedPart& anOccurrence = theParts[i];
            const ModelData_Part&                   aPart        = anOccurrence.first.first;
            OBJBase_Formatter_PartVisitor           aVisitor;
            aPart.Impl()->Accept (aVisitor, myParameters.Impl()->myRepresentationSelector, nullptr);
            if (!aVisitor.myRep.IsNull()) {
                const ModelData_PolyShapeList& aShapes = aVisitor.myRep.Get();
                for (size_t j = 0; j < aShapes.Size(); ++j) {
                    const ModelData_PolyVertexSet& aShape = aShapes.Element (j);
                    myPieces.emplace_back();
                    OBJBase_Formatter_Piece& aPiece = myPieces.back();
                    aPiece.Head                     = "g " + GroupName (anOccurrence, j) + '\n';
                    ModelData_Appearance anAppearance = aShape.Appearance();
                    if (anAppearance.IsNull()) {
                        anAppearance = anOccurrence.second.second;
                    }
                    if (aShape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                        const auto& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aShape);
                        if (aSet.NumberOfFaces() > 0) {
                            aPiece.Trsf = anOccurrence.second.first;
                            AddSet (aPiece, aSet);
                            if (isMtl) {
                                AddFaceMaterials (aPiece, anAppearance);
                            }
                            aNbPending += static_cast<size_t> (aSet.NumberOfFaces());
                            ++myNbSets;
                        }
                    }
                    if (isMtl && aPiece.FaceMaterials.empty()) {
                        aPiece.Material = MaterialName (anAppearance);
                    }
                }
            }
            VELTO_LOG_TRACE ("Write object: " << i << " [" << aPart.Name() << "]");
        }
        WritePieces();
    }
    Flush (true);
    if (myHasLineEnd) {
        VELTO_LOG_WARNING ("OBJ writer: a name holding line ends, or ending in a backslash, is written with blanks in their places (this and "
                           "any other)");
    }
    if (myNonFinite != 0) {
        VELTO_LOG_WARNING ("OBJ writer: " << myNonFinite << " coordinates, normal or texture values that are no numbers (NaN or "
                                             "infinite) are written as 0; the "
                                          << myLeftOut << " triangles with such a corner are left out");
    }
    VELTO_LOG_DEBUG (theParts.size() << " part(s) was converted and exported");
    if (isMtl && !theStatus.WasCanceled() && HasWritten()) {
        Base_UTF16String aName;
        Base_Helper::FileName (myMtlPath, aName);
        if (WriteMaterialLibrary()) {
            VELTO_LOG_DEBUG ("Material library are successfully saved to " << aName);
        } else {
            VELTO_LOG_WARNING ("Could not generate a mtl-file: " << myMtlPath);
        }
    }
    return !theStatus.WasCanceled();
}

//! The material library's statement for a texture, or null for one it has
//! none for (an image held in the model, a kind without a map).
const char* OBJBase_Formatter_Keyword (const ModelData_Texture& theTexture)
{
    if (theTexture.TypeId() != ModelData_FileTexture::GetTypeId()) {
        return nullptr;
    }
    switch (static_cast<int> (theTexture.Type())) {
    case 1: return "map_Kd ";
    case 2: return "map_Ks ";
    case 3: return "map_Ke ";
    case 4:
    case 5: return "map_bump ";
    case 6: return "disp ";
    case 7: return "refl -type sphere ";
    default: return nullptr;
    }
}

bool OBJBase_OBJGenerator::WriteMaterialLibrary() const
{
    Base_OFStream aFile (myMtlPath);
    if (!aFile.IsOpen()) {
        return false;
    }
    std::ostream& aStream = aFile.Stream();
    aStream << OBJBase_Formatter::HeaderText() << '\n' << "# Material Count: " << myWritten.size() << '\n';
    aStream.setf (std::ios::fixed, std::ios::floatfield);
    aStream.precision (myDecimals);
    size_t     aNonFinite = 0;
    const auto aFinite    = [&] (double theValue) {
        aNonFinite += std::isfinite (theValue) ? 0 : 1;
        return std::isfinite (theValue) ? theValue : 0.;
    };
    const auto aColor = [&] (const char* theKey, const ModelData_Color& theColor) {
        aStream << theKey << ' ' << aFinite (theColor.R()) << ' ' << aFinite (theColor.G()) << ' ' << aFinite (theColor.B()) << '\n';
    };
    // Texture files are copied beside the library (the setting says to
    // write them), or named by their paths from its folder.
    ModelG_TextureReferences aReferences (myMtlPath.ToUTF8().Data(), true, "OBJ writer");
    for (const ModelData_Appearance& anAppearance : myWrittenOrder) {
        const ModelData_MaterialObject aMaterial = OBJBase_Formatter::AppearanceMaterial (anAppearance);
        aStream << '\n' << "newmtl " << myWritten.at (anAppearance) << '\n';
        aStream << "Ns " << aFinite (static_cast<double> (aMaterial.Shininess()) * 7.8125) << '\n';
        aColor ("Ka", aMaterial.AmbientColor());
        aColor ("Kd", aMaterial.DiffuseColor());
        aColor ("Ks", aMaterial.SpecularColor());
        aColor ("Ke", aMaterial.EmissionColor());
        const ModelData_TextureSet aTextures = anAppearance.TextureSet();
        if (!myParameters.WriteTextures() || aTextures.IsNull()) {
            continue;
        }
        for (ModelData_TextureSet::TextureIterator anIt (aTextures); anIt.HasNext();) {
            const ModelData_Texture& aTexture = anIt.Next();
            const char* const        aKeyword = OBJBase_Formatter_Keyword (aTexture);
            // A file texture that names no file (a reader left its file out,
            // and told it) has nothing to write.
            if (!aKeyword || static_cast<const ModelData_FileTexture&> (aTexture).FilePath().IsEmpty()) {
                continue;
            }
            aStream << aKeyword;
            const ModelData_TextureParameters aParameters = aTexture.Parameters();
            if (!aParameters.IsNull()) {
                if (aParameters.WrapModeU() == ModelData_TextureWrapMode::Clamp) {
                    aStream << "-clamp on ";
                }
                // With their third value (w), which readers such as assimp
                // take for granted: given two, they take the file name for it.
                const double aU = aParameters.TranslationU(), aV = aParameters.TranslationV();
                if (aU * aU + aV * aV > 1.e-18) {
                    aStream << "-o " << aFinite (aU) << ' ' << aFinite (aV) << ' ' << 0. << ' ';
                }
                const double aSU = aParameters.ScaleU(), aSV = aParameters.ScaleV();
                if ((aSU - 1.) * (aSU - 1.) + (aSV - 1.) * (aSV - 1.) > 1.e-18) {
                    aStream << "-s " << aFinite (aSU) << ' ' << aFinite (aSV) << ' ' << 1. << ' ';
                }
            }
            aStream << aReferences.Reference (static_cast<const ModelData_FileTexture&> (aTexture).FilePath().ToUTF8().Data()) << '\n';
        }
    }
    if (aNonFinite != 0) {
        VELTO_LOG_WARNING ("OBJ writer: " << aNonFinite << " material values that are no numbers (NaN or infinite) are written as 0");
    }
    if (myParameters.WriteTextures()) {
        ModelG_WriterHelper::ReportUnwrittenTextures (
            myWrittenOrder, "OBJ", "the material library names image files of the kinds it has (diffuse, specular, emissive, bump, displacement, reflection)",
            [] (const ModelData_Texture& theTexture) { return OBJBase_Formatter_Keyword (theTexture) != nullptr; });
    } else {
        ModelG_WriterHelper::ReportUnwrittenTextures (myWrittenOrder, "OBJ", "textures are written with VELTO_WRITE_TEXTURES=1");
    }
    aStream.flush();
    return aStream.good();
}

} // namespace

OBJBase_Formatter::OBJBase_Formatter (std::ostream& theStream)
: myStream (theStream)
{}

OBJBase_Formatter::~OBJBase_Formatter()
{}

std::string OBJBase_Formatter::HeaderText()
{
    return std::string ("# CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")";
}

void OBJBase_Formatter::FormatHeader()
{
    myStream << HeaderText() << '\n';
    myStream.flush();
}

ModelData_MaterialObject OBJBase_Formatter::AppearanceMaterial (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return ModelData_MaterialObject();
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (!aMaterial.IsNull()) {
        return aMaterial;
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (aColor.IsNull()) {
        if (theAppearance.TextureSet().IsNull()) {
            return ModelData_MaterialObject();
        }
        // A texture alone (a VRML Appearance without a Material) is drawn
        // as it is: on a white material, which the library needs to name it.
        ModelData_MaterialObject aWhite ((ModelData_BaseObject::initialized()));
        aWhite.SetDiffuseColor (ModelData_Color (1.f, 1.f, 1.f));
        aWhite.SetName (theAppearance.Name());
        return aWhite;
    }
    ModelData_MaterialObject aNew ((ModelData_BaseObject::initialized()));
    aNew.SetDiffuseColor (aColor.Value());
    aNew.SetName (theAppearance.Name().IsEmpty() ? aColor.Name() : theAppearance.Name());
    return aNew;
}

bool OBJBase_Formatter::Format (const ModelData_Model& theModel,
                                const Base_UTF16String& theMtlPath,
                                const OBJ_WriterParameters& theParameters,
                                const Base_ProgressStatus& theStatus)
{
    if (theModel.NumberOfRoots() == 0) {
        return false;
    }
    FormatHeader();
    ModelG_WriterHelper::PlacedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, ModelData_SceneGraphElementAnyFilter(), aParts);
    myStream.precision (theParameters.NumberOfDecimals());
    myStream << "# Object Count: " << aParts.size() << '\n';
    if (aParts.empty()) {
        VELTO_LOG_DEBUG ("The model does not contain a parts with poly representations");
        return false;
    }
    OBJBase_OBJGenerator aGenerator (myStream, theMtlPath, theParameters);
    if (!aGenerator.BuildAndSave (aParts, theStatus)) {
        VELTO_LOG_ERROR ("OBJ writer: the export was cancelled; the file is incomplete");
        return false;
    }
    if (!aGenerator.HasWritten()) {
        // Parts without a mesh (an assembly whose part files are missing)
        // would give a file of a header only, taken for a conversion.
        VELTO_LOG_WARNING ("OBJ writer: the model holds no triangles to write");
        return false;
    }
    myStream.flush();
    if (!myStream.good()) {
        VELTO_LOG_ERROR ("OBJ writer: the output stream failed");
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
