#include <SLD_ReaderImpl.hxx>

#include <BaseError_UnexpectedFormat.hxx>

#include <Base_CFBFReader.hxx>
#include <Base_Exception.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>
#include <SLDBase_Model.hxx>
#include <SLDModelG_ProductStructureConverter.hxx>
#include <SLDModelG_ProductStructureVisitorWithConverter.hxx>
#include <SLDRM_Parser.hxx>
#include <SLDSchema_File.hxx>
#include <SLDSchema_Model.hxx>
#include <SLDUtils_Storage.hxx>

#include <Standard_Failure.hxx>

#include <boost/filesystem/path.hpp>

#include <exception>
#include <locale>

namespace velto {
namespace internal {

namespace {

//! Equal ignoring case, each character upper-cased with the global locale.
bool SLD_ReaderImplIsExtension (const std::string& theExtension, const char* theExpected)
{
    const std::string anExpected (theExpected);
    if (theExtension.size() != anExpected.size()) {
        return false;
    }
    const std::locale aLocale;
    for (size_t i = 0; i < anExpected.size(); ++i) {
        if (std::toupper (theExtension[i], aLocale) != std::toupper (anExpected[i], aLocale)) {
            return false;
        }
    }
    return true;
}

//! Runs theCall; kernel, standard and the kit's exceptions are logged as an
//! error naming theWhat. The kit's own go on to the public reader, whose
//! policy decides about them; the others give false.
template <typename Call>
bool SLD_ReaderImplGuarded (const Base_UTF16String& theWhat, bool theIsRethrowingKit, Call theCall)
{
    try {
        return theCall();
    } catch (const Base_CFBFReader::Base_CFBFReadingError& theException) {
        // A damaged container of the right kind: no other reader is to be
        // tried, the reason is the damage.
        VELTO_LOG_ERROR ("SolidWorks reader: " << theWhat << ": its compound-file container is damaged ("
                                               << theException.What() << ")");
    } catch (const Base_Exception& theException) {
        VELTO_LOG_ERROR ("SolidWorks reader: " << theWhat << ": " << theException.What());
        if (theIsRethrowingKit) {
            throw;
        }
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_ERROR ("SolidWorks reader: " << theWhat << ": " << theFailure.GetMessageString());
    } catch (const std::exception& theException) {
        VELTO_LOG_ERROR ("SolidWorks reader: " << theWhat << ": " << theException.what());
    }
    return false;
}

} // namespace

std::shared_ptr<SLDBase_Model> CreateSinglePart (const std::string& thePath)
{
    std::shared_ptr<SLDBase_Model>       aModel = std::make_shared<SLDBase_Model>();
    boost::intrusive_ptr<SLDSchema_File> aFile  = make_intrusive<SLDSchema_File>();
    aFile->documentType                         = "PART";
    aFile->path                                 = thePath;
    boost::intrusive_ptr<SLDSchema_Model> aPart = make_intrusive<SLDSchema_Model>();
    aPart->file                                 = aFile;
    aPart->name                                 = boost::filesystem::path (thePath).stem().string();
    // The file's active configuration.
    aPart->configurationId = -1;
    aModel->Register (1, aPart);
    aModel->SetRootId (1);
    return aModel;
}

SLD_ReaderImpl::SLD_ReaderImpl() {}

SLD_ReaderImpl::~SLD_ReaderImpl() {}

bool SLD_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    const std::string             aPath (thePath.ToUTF8().Data());
    const boost::filesystem::path aFilePath (aPath);
    const std::string             anExtension = aFilePath.extension().string();
    const bool                    isPart      = SLD_ReaderImplIsExtension (anExtension, ".SLDPRT");
    if (!isPart && !SLD_ReaderImplIsExtension (anExtension, ".SLDASM")) {
        return false;
    }
    // An empty file cannot be mapped; the mapping's error would hide why.
    if (Base_IFStream::IsEmptyFile (thePath)) {
        VELTO_LOG_ERROR ("SolidWorks reader: " << thePath << " is empty");
        return false;
    }
    Base_UTF16String aWhat ("cannot read ");
    aWhat += thePath;
    return SLD_ReaderImplGuarded (aWhat, true, [&]() {
        std::unique_ptr<SLDUtils_Storage> aStorage;
        try {
            aStorage = SLDUtils_Storage::CreateStorage (thePath);
        } catch (const BaseError_UnexpectedFormat&) {
            // Neither container: bytes of no SolidWorks layout at all. Content
            // of another format is named before this reader is asked; a file
            // of no format is this reader's refusal, not another format's.
            VELTO_LOG_ERROR ("SolidWorks reader: " << thePath
                                                   << " is not a SolidWorks file: it is neither a compound file nor of the zip-like layout");
            return false;
        }
        std::shared_ptr<SLDBase_Model>    aModel;
        bool                              isRead = true;
        if (isPart) {
            // The part's bodies are read by Transfer; a file that is missing
            // or no container is refused here.
            aModel = CreateSinglePart (aPath);
        } else {
            aModel = std::make_shared<SLDBase_Model>();
            SLDRM_Parser aParser (aModel, &aStorage);
            isRead = aParser.Parse();
            if (!isRead) {
                VELTO_LOG_ERROR ("SolidWorks reader: " << thePath << " has no component tree that can be read");
            }
        }
        aModel->SetDirectory (aFilePath.parent_path().string());
        myModel = aModel;
        return isRead;
    });
}

bool SLD_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    return SLD_ReaderImplGuarded (Base_UTF16String ("cannot convert the model"), false, [&]() {
        if (!myModel) {
            VELTO_LOG_ERROR ("SolidWorks reader: no file was read");
            return false;
        }
        const boost::intrusive_ptr<SLDSchema_BaseEntity> aRoot = myModel->Entity (myModel->RootId());
        if (!dynamic_cast<SLDSchema_Model*> (aRoot.get())) {
            VELTO_LOG_ERROR ("SolidWorks reader: the structure names no model to read (no configuration marked as the most recent)");
            return false;
        }
        SLDModelG_ProductStructureConverter            aConverter (myModel, theModel, myParameters, myRWInfo);
        SLDModelG_ProductStructureVisitorWithConverter aVisitor (aConverter);
        aRoot->Accept (aVisitor);
        const SLDSchema_Model& aRootModel = static_cast<const SLDSchema_Model&> (*aRoot);
        if (!aRootModel.references.empty()) {
            aConverter.TellLeftEmpty();
        } else if (aConverter.NbPartsRead() == 0) {
            // A part file that gives no body is nothing read, and why.
            VELTO_LOG_ERROR ("SolidWorks reader: nothing can be read from the part file "
                             << SLDModelG_ProductStructureConverter::Name (aRootModel.file ? aRootModel.file->path : aRootModel.name)
                             << ": " << aConverter.FirstFailure());
            return false;
        }
        ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
        return true;
    });
}

} // namespace internal
} // namespace velto
