#ifndef _Collada_ReaderImpl_HeaderFile
#define _Collada_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <Collada_ReaderParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class FBX_ReaderImpl;

//! The Collada reader's side of the common reader: the FBX reader core
//! reads the file (through assimp's Collada importer) into a scene it keeps
//! until Transfer.
class VELTO_EXPORT Collada_ReaderImpl : public Base_Reader_Private
{
public:
    Collada_ReaderImpl();
    ~Collada_ReaderImpl() override;

    bool ReadFile (const Base_UTF16String& thePath) override;
    using Base_Reader_Private::ReadFile;

    //! False without a scene read.
    bool Transfer (ModelData_Model& theModel) override;

    const Collada_ReaderParameters& Parameters() const { return myParameters; }
    Collada_ReaderParameters&       Parameters() { return myParameters; }

private:
    Collada_ReaderParameters        myParameters;
    std::unique_ptr<FBX_ReaderImpl> myFBX;
};

} // namespace internal
} // namespace velto

#endif
