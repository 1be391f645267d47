#include <OBJ_ReaderImpl.hxx>

#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <OBJBase_Parser.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

OBJ_ReaderImpl::OBJ_ReaderImpl()
{}

OBJ_ReaderImpl::~OBJ_ReaderImpl()
{}

bool OBJ_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    Base_UTF16String aDirectory;
    Base_Helper::FileDir (thePath, aDirectory);
    Standard_CLocaleSentry aLocale;
    Base_IFStream          aFile (thePath, false);
    if (!aFile.IsOpen()) {
        return false;
    }
    OBJBase_Parser aParser (aFile.Stream(), aDirectory);
    try {
        const bool isParsed = aParser.Parse (myProgressStatus, myParameters);
        myModel             = aParser.Model();
        return isParsed;
    } catch (const std::invalid_argument&) {
        VELTO_LOG_ERROR ("OBJ: a face entry is not a whole number; reading stopped");
    } catch (const std::out_of_range&) {
        VELTO_LOG_ERROR ("OBJ: a face entry does not fit in 32 bits; reading stopped");
    }
    return false;
}

bool OBJ_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (myModel.IsEmpty()) {
        return myProgressStatus.WasCanceled();
    }
    theModel.Merge (myModel, myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto
