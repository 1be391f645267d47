#include <Collada_ReaderImpl.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <FBX_ReaderImpl.hxx>

namespace velto {
namespace internal {

Collada_ReaderImpl::Collada_ReaderImpl()
: myFBX (new FBX_ReaderImpl())
{}

Collada_ReaderImpl::~Collada_ReaderImpl()
{}

bool Collada_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    // The FBX reader that reads the scene would name its own format.
    if (Base_IFStream::IsEmptyFile (thePath)) {
        VELTO_LOG_ERROR ("Collada: the file is empty");
        return false;
    }
    myFBX->TakeOuterParameters (myParameters, myProgressStatus);
    return myFBX->ReadFile (thePath);
}

bool Collada_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    myFBX->TakeOuterParameters (myParameters, myProgressStatus);
    return myFBX->Transfer (theModel);
}

} // namespace internal
} // namespace velto
