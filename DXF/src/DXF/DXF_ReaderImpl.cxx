#include <DXF_ReaderImpl.hxx>

#include <ACIS_Reader_Private.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <DXFBase_Helper.hxx>
#include <DXFRM_ACISExtractor.hxx>
#include <FBX_ReaderImpl.hxx>

namespace velto {
namespace internal {

DXF_ReaderImpl::DXF_ReaderImpl()
: myFBX (new FBX_ReaderImpl()), myHasScene (false)
{
    DXFBase_Helper::InitStatic();
}

DXF_ReaderImpl::~DXF_ReaderImpl()
{}

void DXF_ReaderImpl::handOver (ACIS_Reader_Private& theReader, double theDataCoefficient)
{
    static_cast<Base_ReaderParametersImpl&> (*theReader.Parameters().Impl()) = *myParameters.Impl();
    theReader.Parameters().Impl()->myLengthCoefficient = theDataCoefficient * myParameters.Impl()->myLengthCoefficient;
    theReader.ProgressStatus()                         = myProgressStatus;
}

bool DXF_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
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
    myFBX.reset (new FBX_ReaderImpl());
    myFBX->TakeOuterParameters (myParameters, myProgressStatus);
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
        std::unique_ptr<ACIS_Reader_Private> aReader (new ACIS_Reader_Private());
        handOver (*aReader, 1.0);
        if (aReader->ReadMemory (aText.data(), aText.size())) {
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
    for (size_t i = 0; i < myACIS.size(); ++i) {
        handOver (*myACIS[i], myACISCoefficients[i]);
        isDone = myACIS[i]->Transfer (theModel) || isDone;
    }
    if (myHasScene) {
        myFBX->TakeOuterParameters (myParameters, myProgressStatus);
        isDone = myFBX->Transfer (theModel) || isDone;
    }
    return isDone;
}

} // namespace internal
} // namespace velto
