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
#include <ModelG_ReaderHelper.hxx>

#include <algorithm>
#include <functional>
#include <istream>
#include <streambuf>

namespace velto {
namespace internal {

DXF_ReaderImpl::DXF_ReaderImpl()
: myFBX (new FBX_ReaderImpl()), myHasScene (false)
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

bool DXF_ReaderImpl::readACIS (const char* theData, size_t theSize)
{
    // Lines before the first marker cannot start a solid, so the line-wise
    // extraction starts at the line that holds it; most drawings have none
    // and are not split into lines at all.
    static const char  THE_MARKER[] = "AcDbModelerGeometry";
    const char* const  anEnd        = theData + theSize;
    const char* const  aFound =
        std::search (theData, anEnd, std::boyer_moore_horspool_searcher<const char*> (THE_MARKER, THE_MARKER + sizeof (THE_MARKER) - 1));
    if (aFound == anEnd) {
        myACIS.clear();
        myACISCoefficients.clear();
        return false;
    }
    const char* aLine = aFound;
    while (aLine != theData && aLine[-1] != '\n') {
        --aLine;
    }
    DXF_ReaderImplTools::MemoryBuffer aBuffer (aLine, static_cast<size_t> (anEnd - aLine));
    std::istream                      aStream (&aBuffer);
    return ReadFile (aStream);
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
        // The importer expands every insert into copies of its block's
        // entities: what that comes to is counted first.
        const size_t aLimit = DXFBase_InsertCounter::Limit (aSize);
        if (DXFBase_InsertCounter::Count (aData, aSize, aLimit) > aLimit) {
            VELTO_LOG_ERROR ("DXF: the block inserts of the drawing expand to more than " << aLimit << " entities; the drawing is not read");
            myACIS.clear();
            myACISCoefficients.clear();
            myHasScene = false;
            return false;
        }
        const bool isACIS = readACIS (aData, aSize);
        // The solids are drawn in the drawing's unit, as its faces are.
        const double aDrawingUnit = FBXRM_AssimpReader::DrawingMillimetres (aData, aSize);
        for (double& aCoefficient : myACISCoefficients) {
            aCoefficient *= aDrawingUnit;
        }
        // Embedded solids are 3D data: a drawing of solids alone is read,
        // and the importer's finding no faces or lines in it is no error.
        // A corner the importer cannot hold as a number makes its whole
        // mesh of the layer unusable: the importer gets the drawing without
        // the entities that have one, and only they are lost.
        std::string aFiltered;
        size_t      aLeftOut = 0;
        std::string aFirst;
        if (DXFBase_CoordinateFilter::Filter (aData, aSize, aFiltered, aLeftOut, aFirst)) {
            VELTO_LOG_WARNING ("DXF: " << aLeftOut << " face(s) or line(s) with a corner that is not a finite number or too large "
                                          "to hold were left out; the first is the " << aFirst);
            myHasScene = myFBX->ReadData (aFiltered.data(), aFiltered.size(), thePath, false, !isACIS);
        } else {
            myHasScene = myFBX->ReadData (aData, aSize, thePath, isMapping, !isACIS);
        }
        return isACIS || myHasScene;
    }
    // An empty file cannot be mapped, and a missing one fails in the importer with its message.
    bool isACIS = false;
    {
        Base_IFStream aFile (thePath, false);
        if (aFile.IsOpen()) {
            isACIS = ReadFile (aFile.Stream());
        } else {
            myACIS.clear();
            myACISCoefficients.clear();
        }
    }
    myHasScene = myFBX->ReadFile (thePath);
    return isACIS || myHasScene;
}

bool DXF_ReaderImpl::ReadFile (std::istream& theStream)
{
    myACIS.clear();
    myACISCoefficients.clear();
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
            myACISCoefficients.push_back (aReader->Parameters().Impl()->myLengthCoefficient);
            myACIS.push_back (std::move (aReader));
        } else {
            VELTO_LOG_WARNING ("DXF: an embedded ACIS solid could not be read");
        }
        if (myProgressStatus.WasCanceled()) {
            break;
        }
    }
    return !myACIS.empty();
}

bool DXF_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    bool isDone = false;
    // The import's last step runs over the whole model: once after the last
    // solid, not once per solid (a drawing of thousands of solids).
    for (size_t i = 0; i < myACIS.size(); ++i) {
        handOver (*myACIS[i], myACISCoefficients[i]);
        isDone = myACIS[i]->TransferMember (theModel) || isDone;
    }
    if (isDone) {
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
