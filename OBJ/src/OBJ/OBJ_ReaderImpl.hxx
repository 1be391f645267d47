#ifndef _OBJ_ReaderImpl_HeaderFile
#define _OBJ_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <ModelData_Model.hxx>
#include <OBJ_ReaderParameters.hxx>

#include <string>

namespace velto {
namespace internal {

//! The OBJ reader's side of the common reader: parses the file (it needs
//! the path: material libraries and textures are looked for beside it) and
//! keeps the parts until Transfer.
class VELTO_EXPORT OBJ_ReaderImpl : public Base_Reader_Private
{
public:
    OBJ_ReaderImpl();
    ~OBJ_ReaderImpl() override;

    //! True when parsing ran to its end and found something (or was
    //! cancelled); false when the file cannot be opened, holds nothing that
    //! reads (an ERROR names why: empty, UTF-16 text, lines ended by a
    //! carriage return alone, no faces), or a face entry is not a whole
    //! number of 32 bits (the parts read before stay unchanged).
    bool ReadFile (const Base_UTF16String& thePath) override;
    using Base_Reader_Private::ReadFile;

    //! Adds the parts read as roots; with none, true only when cancelled.
    bool Transfer (ModelData_Model& theModel) override;

    const OBJ_ReaderParameters& Parameters() const { return myParameters; }
    OBJ_ReaderParameters&       Parameters() { return myParameters; }

private:
    //! Why a file that parsed gave nothing, from its first bytes.
    static std::string EmptyReason (const Base_UTF16String& thePath);

private:
    OBJ_ReaderParameters myParameters;
    ModelData_Model      myModel;
};

} // namespace internal
} // namespace velto

#endif
