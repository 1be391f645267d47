#include <Collada_ReaderImpl.hxx>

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
