#ifndef _JTBase_Parser_HeaderFile
#define _JTBase_Parser_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_TOCEntry.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_StreamProviderFactory.hxx>

#include <TCollection_ExtendedString.hxx>

#include <istream>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTBase_Model;
class JTBase_StreamOwner;

//! Reads one JT file into a new model: header, table of contents, and each
//! data segment, parsed at once or recorded for a parse on first use.
//! A file that cannot be read comes back as false with its reason logged;
//! only a version outside 8.0 to 10.4 raises (BaseError_UnsupportedVersion).
class VELTO_EXPORT JTBase_Parser
{
public:
    typedef std::shared_ptr<Base_StreamProviderFactory<std::istream> > FactoryPtr;

    explicit JTBase_Parser (bool theDelayedParsing);

    bool Parse (const FactoryPtr&                 theFactory,
                const TCollection_ExtendedString& theFileName,
                const Base_ProgressStatus&        theStatus = Base_ProgressStatus());

    bool ParseHeader (JTBase_StreamOwner& theOwner);
    bool ParseTOC (JTBase_StreamOwner& theOwner);
    bool ParseDataSegments (const std::shared_ptr<JTBase_StreamOwner>& theOwner, const Base_ProgressStatus& theStatus) const;

    //! Parses a file that holds one data segment and nothing else.
    bool ParseDataSegment (const TCollection_ExtendedString&        theFileName,
                           const JTBase_FileHeader::FormatDataType& theFormatData,
                           opencascade::handle<JTBase_DataSegment>& theSegment) const;

    const std::shared_ptr<JTBase_Model>& Model() const { return myModel; }
    const std::vector<JTBase_TOCEntry>&  TOC() const { return myTOC; }
    bool                                 IsDelayedParsing() const { return myIsDelayed; }

    //! The path up to and including its last '/' or '\'; untouched without one.
    static void DirName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult);
    //! The part after the last separator (the whole path without one).
    static void FileName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult);
    //! FileName cut before its first '.'.
    static void BaseName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult);

private:
    std::vector<JTBase_TOCEntry>  myTOC;
    std::shared_ptr<JTBase_Model> myModel;
    bool                          myIsDelayed;
};

} // namespace internal
} // namespace velto

#endif
