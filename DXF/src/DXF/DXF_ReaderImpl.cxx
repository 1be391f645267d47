#include <DXF_ReaderImpl.hxx>

#include <ACIS_Reader_Private.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <DXFBase_CoordinateFilter.hxx>
#include <DXFBase_Helper.hxx>
#include <DXFBase_InsertCounter.hxx>
#include <DXFBase_PairChecker.hxx>
#include <DXFRM_ACISExtractor.hxx>
#include <FBXRM_AssimpReader.hxx>
#include <FBX_ReaderImpl.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepBuilderAPI_GTransform.hxx>
#include <Standard_Failure.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <istream>
#include <streambuf>

namespace velto {
namespace internal {

DXF_ReaderImpl::DXF_ReaderImpl()
: myFBX (new FBX_ReaderImpl()), myHasScene (false), myMillimetres (1.0)
{}

DXF_ReaderImpl::~DXF_ReaderImpl()
{}

void DXF_ReaderImpl::handOver (ACIS_Reader_Private& theReader, double theDataCoefficient)
{
    static_cast<Base_ReaderParametersImpl&> (*theReader.Parameters().Impl()) = *myParameters.Impl();
    theReader.Parameters().Impl()->myLengthCoefficient = theDataCoefficient * myParameters.Impl()->myLengthCoefficient;
    theReader.ProgressStatus()                         = myProgressStatus;
}

namespace DXF_ReaderImplTools {

//! A read-only stream over bytes held elsewhere.
class MemoryBuffer : public std::streambuf
{
public:
    MemoryBuffer (const char* theData, size_t theSize)
    {
        char* aData = const_cast<char*> (theData);
        setg (aData, aData, aData + theSize);
    }
};

} // namespace DXF_ReaderImplTools

bool DXF_ReaderImpl::readACIS (const char* theData, size_t theSize, Solids& theSolids)
{
    // Lines before the first marker cannot start a solid, so the line-wise
    // extraction starts at the line that holds it; most drawings have none
    // and are not split into lines at all.
    static const char  THE_MARKER[] = "AcDbModelerGeometry";
    const char* const  anEnd        = theData + theSize;
    const char* const  aFound =
        std::search (theData, anEnd, std::boyer_moore_horspool_searcher<const char*> (THE_MARKER, THE_MARKER + sizeof (THE_MARKER) - 1));
    if (aFound == anEnd) {
        theSolids = Solids();
        return false;
    }
    const char* aLine = aFound;
    while (aLine != theData && aLine[-1] != '\n') {
        --aLine;
    }
    DXF_ReaderImplTools::MemoryBuffer aBuffer (aLine, static_cast<size_t> (anEnd - aLine));
    std::istream                      aStream (&aBuffer);
    return readSolids (aStream, theSolids);
}

namespace DXF_ReaderImplTools {

//! The blocks an insert of theInserts reaches, through others too.
void Reached (const DXFBase_Blocks& theDrawing, const std::vector<DXFBase_Blocks::Insert>& theInserts, std::vector<char>& theIsReached)
{
    std::vector<const std::vector<DXFBase_Blocks::Insert>*> aStack { &theInserts };
    while (!aStack.empty()) {
        const std::vector<DXFBase_Blocks::Insert>* anInserts = aStack.back();
        aStack.pop_back();
        for (const DXFBase_Blocks::Insert& anInsert : *anInserts) {
            if (anInsert.Block != DXFBase_Blocks::NoBlock && !theIsReached[anInsert.Block]) {
                theIsReached[anInsert.Block] = 1;
                aStack.push_back (&theDrawing.Blocks()[anInsert.Block].Inserts);
            }
        }
    }
}

} // namespace DXF_ReaderImplTools

bool DXF_ReaderImpl::readBlocks (double theDrawingUnit)
{
    myBlocks.clear();
    myBlocks.resize (myDrawing->Blocks().size());
    std::vector<char> isReached (myBlocks.size(), 0);
    DXF_ReaderImplTools::Reached (*myDrawing, myDrawing->ModelInserts(), isReached);
    bool isData = false;
    for (size_t i = 0; i < myBlocks.size() && !myProgressStatus.WasCanceled(); ++i) {
        const std::string& aText = myDrawing->Blocks()[i].Text;
        Block&             aBlock = myBlocks[i];
        if (!isReached[i] || aText.empty()) {
            continue;
        }
        aBlock.myIsRead = true;
        readACIS (aText.data(), aText.size(), aBlock.mySolids);
        for (double& aCoefficient : aBlock.mySolids.myCoefficients) {
            aCoefficient *= theDrawingUnit;
        }
        // The importer reads the block's faces and lines as it reads the
        // model space's; a block of solids or text alone has none, and one
        // of light-weight polylines alone is polylines only.
        aBlock.myFBX.reset (new FBX_ReaderImpl());
        aBlock.myFBX->TakeOuterParameters (myParameters, myProgressStatus);
        aBlock.myHasScene = aBlock.myFBX->ReadData (aText.data(), aText.size(), Base_UTF16String(), false, false);
        // Polylines are kept beside 3D data, but are none themselves.
        isData = isData || (aBlock.myHasScene && myDrawing->Blocks()[i].HasFaces) || !aBlock.mySolids.myReaders.empty();
    }
    return isData;
}

bool DXF_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    myFBX.reset (new FBX_ReaderImpl());
    myFBX->TakeOuterParameters (myParameters, myProgressStatus);
    // One read of the file serves the ACIS extraction and the importer.
    const Base_IFStream aMapped (thePath, true);
    if (aMapped.IsOpen() && aMapped.MMapData()) {
        const char* aData     = aMapped.MMapData();
        size_t      aSize     = aMapped.MMapSize();
        bool        isMapping = true;
        // Pairs out of step, or a file cut short, read as other entities or
        // none without a word from the importer: the whole entities before
        // the fault are read, closed as a drawing, and the loss is told.
        std::string aClosed;
        if (FBXRM_AssimpReader::Recognize (aData, aSize) == FBXRM_AssimpReader::DXF) {
            std::string  aFault;
            const size_t aKept = DXFBase_PairChecker::Check (aData, aSize, aFault);
            if (!aFault.empty()) {
                VELTO_LOG_ERROR (aFault);
                aClosed.reserve (aKept + 32);
                aClosed.assign (aData, aKept);
                aClosed += "  0\nENDSEC\n  0\nEOF\n";
                aData     = aClosed.data();
                aSize     = aClosed.size();
                isMapping = false;
            }
        }
        // What the inserts place is counted first: bounded by the file's
        // size, whether it is held as copies or as instances.
        const size_t aLimit = DXFBase_InsertCounter::Limit (aSize);
        std::string  aFault;
        myDrawing.reset();
        myBlocks.clear();
        if (DXFBase_InsertCounter::Count (aData, aSize, aLimit, &aFault) > aLimit) {
            if (aFault.empty()) {
                VELTO_LOG_ERROR ("DXF: the block inserts of the drawing expand to more than " << aLimit << " entities; the drawing is not read");
            } else {
                VELTO_LOG_ERROR ("DXF: " << aFault << "; the drawing is not read");
            }
            mySolids   = Solids();
            myHasScene = false;
            return false;
        }
        // A corner the importer cannot hold as a number makes its whole
        // mesh of the layer unusable: the importer gets the drawing without
        // the entities that have one, and only they are lost.
        std::string aFiltered;
        size_t      aLeftOut = 0;
        std::string aFirst;
        if (DXFBase_CoordinateFilter::Filter (aData, aSize, FBXRM_AssimpReader::DrawingMillimetres (aData, aSize) * myParameters.Impl()->myLengthCoefficient,
                                              aFiltered, aLeftOut, aFirst)) {
            VELTO_LOG_ERROR ("DXF: " << aLeftOut << " face(s) or line(s) with a corner that is not a finite number or too large "
                                        "to hold were left out; the first is the " << aFirst);
            aData     = aFiltered.data();
            aSize     = aFiltered.size();
            isMapping = false;
        }
        // The model space is read without its inserts and the blocks apart,
        // each block an insert reaches once, in its own coordinates.
        myDrawing.reset (new DXFBase_Blocks (aData, aSize));
        if (!myDrawing->Model().empty()) {
            aData     = myDrawing->Model().data();
            aSize     = myDrawing->Model().size();
            isMapping = false;
        }
        // Solids of the model space only: those of blocks are placed by inserts.
        const bool isACIS = readACIS (aData + myDrawing->EntitiesStart(), myDrawing->EntitiesEnd() - myDrawing->EntitiesStart(), mySolids);
        // The solids are drawn in the drawing's unit, as its faces are.
        const double aDrawingUnit = FBXRM_AssimpReader::DrawingMillimetres (aData, aSize);
        for (double& aCoefficient : mySolids.myCoefficients) {
            aCoefficient *= aDrawingUnit;
        }
        myMillimetres       = aDrawingUnit * myParameters.Impl()->myLengthCoefficient;
        const bool isBlocks = readBlocks (aDrawingUnit);
        // Embedded solids and placed blocks are 3D data: a drawing of them
        // alone is read, and the importer's finding no faces or lines in
        // its model space is no error.
        myHasScene = myFBX->ReadData (aData, aSize, thePath, isMapping, !isACIS && !isBlocks);
        return isACIS || isBlocks || myHasScene;
    }
    // An empty file cannot be mapped, and a missing one fails in the importer with its message.
    bool isACIS = false;
    {
        Base_IFStream aFile (thePath, false);
        if (aFile.IsOpen()) {
            isACIS = ReadFile (aFile.Stream());
        } else {
            mySolids = Solids();
        }
    }
    myHasScene = myFBX->ReadFile (thePath);
    return isACIS || myHasScene;
}

bool DXF_ReaderImpl::ReadFile (std::istream& theStream)
{
    myDrawing.reset();
    myBlocks.clear();
    return readSolids (theStream, mySolids);
}

bool DXF_ReaderImpl::readSolids (std::istream& theStream, Solids& theSolids)
{
    theSolids = Solids();
    if (!theStream.good()) {
        return false;
    }
    const DXFRM_ACISExtractor anExtractor;
    for (std::string aText = anExtractor.Extract (theStream); !aText.empty(); aText = anExtractor.Extract (theStream)) {
        // The ACIS layer's tables are set up with the first solid found:
        // most drawings hold none, and need not pay for them.
        DXFBase_Helper::InitStatic();
        std::unique_ptr<ACIS_Reader_Private> aReader (new ACIS_Reader_Private());
        handOver (*aReader, 1.0);
        bool isRead = false;
        try {
            isRead = aReader->ReadMemory (aText.data(), aText.size());
        } catch (const BaseError_UnsupportedVersion&) {
            // One solid of a version the reader does not take costs that
            // solid, not the drawing's other solids and faces.
            isRead = false;
        }
        if (isRead) {
            // The data's own unit, as the ACIS reader took it.
            theSolids.myCoefficients.push_back (aReader->Parameters().Impl()->myLengthCoefficient);
            theSolids.myReaders.push_back (std::move (aReader));
        } else {
            VELTO_LOG_WARNING ("DXF: an embedded ACIS solid could not be read");
        }
        if (myProgressStatus.WasCanceled()) {
            break;
        }
    }
    return !theSolids.myReaders.empty();
}

bool DXF_ReaderImpl::transferSolids (Solids& theSolids, ModelData_Model& theModel)
{
    bool isDone = false;
    for (size_t i = 0; i < theSolids.myReaders.size(); ++i) {
        handOver (*theSolids.myReaders[i], theSolids.myCoefficients[i]);
        isDone = theSolids.myReaders[i]->TransferMember (theModel) || isDone;
    }
    return isDone;
}

namespace DXF_ReaderImplTools {

//! theMatrix (3 rows of 4, lengths in millimetres) as a transformation of
//! the model: turns, moves and a scale the same along every axis, mirrored
//! or not. False for a matrix that scales its axes unequally or skews them.
bool Similarity (const double theMatrix[12], gp_Trsf& theTrsf)
{
    double aLengths[3];
    for (int c = 0; c < 3; ++c) {
        aLengths[c] = std::sqrt (theMatrix[c] * theMatrix[c] + theMatrix[4 + c] * theMatrix[4 + c] + theMatrix[8 + c] * theMatrix[8 + c]);
    }
    const double aLength = aLengths[0];
    for (int c = 0; c < 3; ++c) {
        if (std::abs (aLengths[c] - aLength) > 1e-9 * aLength) {
            return false;
        }
        const int    aNext = (c + 1) % 3;
        const double aDot  = theMatrix[c] * theMatrix[aNext] + theMatrix[4 + c] * theMatrix[4 + aNext] + theMatrix[8 + c] * theMatrix[8 + aNext];
        if (std::abs (aDot) > 1e-9 * aLength * aLength) {
            return false;
        }
    }
    theTrsf.SetValues (theMatrix[0], theMatrix[1], theMatrix[2], theMatrix[3], theMatrix[4], theMatrix[5], theMatrix[6], theMatrix[7],
                       theMatrix[8], theMatrix[9], theMatrix[10], theMatrix[11]);
    return true;
}

//! theSet's points moved by theGTrsf; a set of another kind is left out.
ModelData_PolyVertexSet Stretched (const ModelData_PolyVertexSet& theSet, const gp_GTrsf& theGTrsf)
{
    const auto aMoved = [&theGTrsf] (const ModelData_Point& thePoint) {
        gp_XYZ aPoint (thePoint.X(), thePoint.Y(), thePoint.Z());
        theGTrsf.Transforms (aPoint);
        return ModelData_Point (aPoint.X(), aPoint.Y(), aPoint.Z());
    };
    if (theSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
        const auto&                  aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (theSet);
        std::vector<ModelData_Point> aPoints;
        std::vector<int>             anIndices;
        for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
            for (int c = 0; c < 3; ++c) {
                anIndices.push_back (static_cast<int> (aPoints.size()));
                aPoints.push_back (aMoved (aTriangles.Coordinate (f, c)));
            }
        }
        ModelData_IndexedTriangleSet aCopy;
        aCopy.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
        return aCopy;
    }
    if (theSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
        const auto&           aLines = static_cast<const ModelData_PolyLineSet&> (theSet);
        ModelData_PolyLineSet aCopy;
        for (int i = 0; i < aLines.NumberOfPolyLines(); ++i) {
            std::vector<ModelData_Point> aPoints;
            for (int j = 0; j < aLines.NumberOfVertices (i); ++j) {
                aPoints.push_back (aMoved (aLines.Coordinate (i, j)));
            }
            aCopy.AddPolyLine (aPoints.data(), aPoints.size());
        }
        return aCopy;
    }
    return ModelData_PolyVertexSet();
}

//! A copy of theElement whose solids and meshes are moved by theGTrsf,
//! the placements within it included: a transformation that scales the
//! axes unequally cannot be an instance's, and is applied to the shapes.
ModelData_SceneGraphElement Stretched (const ModelData_SceneGraphElement& theElement, const gp_GTrsf& theGTrsf)
{
    if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
        const auto&                        aPart = static_cast<const ModelData_Part&> (theElement);
        ModelData_Part                     aCopy (aPart.Name());
        const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            try {
                BRepBuilderAPI_GTransform aTransform (aBRep.Get().ToOCC(), theGTrsf, true);
                if (aTransform.IsDone()) {
                    aCopy.AddRepresentation (ModelData_BRepRepresentation (aTransform.Shape()));
                }
            } catch (const Standard_Failure& anError) {
                VELTO_LOG_WARNING ("DXF: a solid of an unequally scaled insert could not be scaled (" << anError.GetMessageString() << "); it is left out");
            }
            return aCopy;
        }
        const ModelData_PolyRepresentation aPoly = aPart.PolyRepresentation (ModelData_RM_Any);
        if (!aPoly.IsNull()) {
            ModelData_PolyRepresentation aMoved (ModelData_BaseObject::initialized {});
            for (size_t i = 0; i < aPoly.Get().Size(); ++i) {
                const ModelData_PolyVertexSet aSet = Stretched (aPoly.Get().Element (i), theGTrsf);
                if (!aSet.IsNull()) {
                    aMoved.Add (aSet);
                }
            }
            aCopy.AddRepresentation (aMoved);
        }
        return aCopy;
    }
    if (theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
        ModelData_Assembly aCopy (theElement.Name());
        for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            const auto& anInstance = static_cast<const ModelData_Instance&> (anIt.Next());
            gp_GTrsf    aGTrsf     = theGTrsf;
            if (anInstance.HasTransformation()) {
                aGTrsf.Multiply (gp_GTrsf (static_cast<const gp_Trsf&> (anInstance.Transformation())));
            }
            aCopy.AddInstance (Stretched (anInstance.Reference(), aGTrsf), anInstance.Name());
        }
        return aCopy;
    }
    return ModelData_SceneGraphElement();
}

} // namespace DXF_ReaderImplTools

void DXF_ReaderImpl::place (const DXFBase_Blocks::Insert&    theInsert,
                            ModelData_Assembly&              theOwner,
                            std::vector<ModelData_Assembly>& theBuilt,
                            std::vector<char>&               theState,
                            bool&                            theIsSolid)
{
    if (theInsert.Block == DXFBase_Blocks::NoBlock || myProgressStatus.WasCanceled()) {
        return;
    }
    const size_t                  anIndex = theInsert.Block;
    const DXFBase_Blocks::Block& aSource = myDrawing->Blocks()[anIndex];
    if (!theState[anIndex]) {
        // Once per block, however many inserts place it: its solids and
        // faces, then the blocks it inserts, each placed in it.
        theState[anIndex] = 1;
        ModelData_Assembly anAssembly (Base_UTF16String (aSource.Name.c_str()));
        Block&             aBlock = myBlocks[anIndex];
        ModelData_Model    aRead;
        if (aBlock.myIsRead) {
            theIsSolid = transferSolids (aBlock.mySolids, aRead) || theIsSolid;
            if (aBlock.myHasScene) {
                aBlock.myFBX->TakeOuterParameters (myParameters, myProgressStatus);
                aBlock.myFBX->Transfer (aRead);
            }
        }
        for (ModelData_Model::ElementIterator anIt (aRead); anIt.HasNext();) {
            anAssembly.AddInstance (anIt.Next());
        }
        for (const DXFBase_Blocks::Insert& aNested : aSource.Inserts) {
            place (aNested, anAssembly, theBuilt, theState, theIsSolid);
        }
        theBuilt[anIndex] = anAssembly;
    }
    const ModelData_Assembly& aPlaced = theBuilt[anIndex];
    if (aPlaced.NumberOfInstances() == 0) {
        return;
    }
    // The placement of one copy of the insert, in millimetres.
    const auto aCopy = [&] (size_t theColumn, size_t theRow, double theMatrix[12]) {
        if (!aSource.IsFinite || !theInsert.Matrix (aSource.Base, theMatrix, theColumn, theRow)) {
            return false;
        }
        for (int r = 0; r < 3; ++r) {
            theMatrix[4 * r + 3] *= myMillimetres;
        }
        return std::all_of (theMatrix, theMatrix + 12, [] (double theValue) { return std::isfinite (theValue); });
    };
    // A placement moves linearly from copy to copy: when the copies at the
    // corners of an array are placed, so are those between them.
    const size_t aColumns = theInsert.Columns, aRows = theInsert.Rows;
    double       aMatrix[12] = {};
    if (!aCopy (0, 0, aMatrix) || !aCopy (aColumns - 1, 0, aMatrix) || !aCopy (0, aRows - 1, aMatrix) || !aCopy (aColumns - 1, aRows - 1, aMatrix)) {
        VELTO_LOG_WARNING ("DXF: the insert of block \"" << aSource.Name.c_str() << "\" on line " << theInsert.Line
                                                           << " places nothing (a scale of zero, or a value that is not a finite number "
                                                              "or too large); it is left out");
        return;
    }
    const Base_UTF16String aName (aSource.Name.c_str());
    for (size_t aRow = 0; aRow < aRows; ++aRow) {
        for (size_t aColumn = 0; aColumn < aColumns && !myProgressStatus.WasCanceled(); ++aColumn) {
            if (!aCopy (aColumn, aRow, aMatrix)) {
                continue;
            }
            gp_Trsf aTrsf;
            if (DXF_ReaderImplTools::Similarity (aMatrix, aTrsf)) {
                theOwner.AddInstance (aPlaced, ModelData_Transformation (aTrsf), aName);
                continue;
            }
            // Unequal scales: a copy of the block with its shapes scaled.
            gp_GTrsf aGTrsf;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    aGTrsf.SetValue (r + 1, c + 1, aMatrix[4 * r + c]);
                }
            }
            aGTrsf.SetTranslationPart (gp_XYZ (aMatrix[3], aMatrix[7], aMatrix[11]));
            theOwner.AddInstance (DXF_ReaderImplTools::Stretched (aPlaced, aGTrsf), aName);
        }
    }
}

bool DXF_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    // The import's last step runs over the whole model: once after the last
    // solid, not once per solid (a drawing of thousands of solids).
    bool isSolid = transferSolids (mySolids, theModel);
    bool isDone  = isSolid;
    if (myDrawing && !myDrawing->ModelInserts().empty()) {
        // One assembly per block, shared by the instances that place it.
        std::vector<ModelData_Assembly> aBuilt (myBlocks.size());
        std::vector<char>               aState (myBlocks.size(), 0);
        ModelData_Assembly              aModelSpace (Base_UTF16String ("INSERT"));
        for (const DXFBase_Blocks::Insert& anInsert : myDrawing->ModelInserts()) {
            place (anInsert, aModelSpace, aBuilt, aState, isSolid);
        }
        if (aModelSpace.NumberOfInstances() > 0) {
            theModel.AddRoot (aModelSpace);
            isDone = true;
        }
    }
    if (isSolid) {
        ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
    }
    if (myHasScene) {
        myFBX->TakeOuterParameters (myParameters, myProgressStatus);
        isDone = myFBX->Transfer (theModel) || isDone;
    }
    return isDone;
}

} // namespace internal
} // namespace velto
