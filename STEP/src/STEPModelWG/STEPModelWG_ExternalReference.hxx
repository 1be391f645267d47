#ifndef _STEPModelWG_ExternalReference_HeaderFile
#define _STEPModelWG_ExternalReference_HeaderFile

#include <Base_UTF16String.hxx>
#include <STEPModelWG_ProductConversionResult.hxx>

#include <memory>
#include <unordered_set>

namespace velto {
namespace internal {

class STEPSchema_AppliedExternalIdentificationAssignment;
class STEPSchema_DocumentFile;
class STEPWG_ModelBuilder;

//! A product written into a file of its own: the file's name and the group
//! of entities through which other files refer to that file.
class VELTO_EXPORT STEPModelWG_ExternalReference
{
public:
    STEPModelWG_ExternalReference();
    ~STEPModelWG_ExternalReference();

    //! The file name, beside the main file.
    const Base_UTF16String& Name() const { return myName; }

    //! Names the file, in the referring entities too.
    void SetName (const Base_UTF16String& theName);

    //! theName as one plain file name of at most theMaxBytes UTF-8 bytes:
    //! separators, NUL and control characters become '_', as do a leading
    //! dot and the names "." and ".."; an empty name becomes "unnamed_part"
    //! (or "unnamed_assembly"). A cut never splits a character. Model names
    //! come from other people's files: they must never make a path.
    static Base_UTF16String PlainFileName (const Base_UTF16String& theName, bool theIsPart, size_t theMaxBytes);

    //! What a referring file receives; its product definition is the
    //! product's own, its shape representation a placeholder.
    STEPModelWG_ProductConversionResult&       Result() { return myResult; }
    const STEPModelWG_ProductConversionResult& Result() const { return myResult; }

    //! True when theBuilder did not hold the referring group yet.
    bool AddResidentModel (const STEPWG_ModelBuilder& theBuilder) { return myResidents.insert (&theBuilder).second; }

    //! Whether the product's own file is being written: only then may a
    //! file refer to it.
    bool HasBuilder() const { return myHasBuilder; }
    void SetHasBuilder() { myHasBuilder = true; }

public:
    boost::intrusive_ptr<STEPSchema_DocumentFile>                            DocumentFile;
    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment> Identification;

private:
    Base_UTF16String                                myName;
    STEPModelWG_ProductConversionResult             myResult;
    std::unordered_set<const STEPWG_ModelBuilder*> myResidents;
    bool                                            myHasBuilder;
};

} // namespace internal
} // namespace velto

#endif
