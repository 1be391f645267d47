#ifndef _FBXBase_DocumentInfo_HeaderFile
#define _FBXBase_DocumentInfo_HeaderFile

#include <FBXBase_PropertySet.hxx>

#include <string>

namespace velto {
namespace internal {

//! What the file says about itself (the header's scene information): meta
//! data texts, UTF-8, and the scene information properties (document URL,
//! original and last-saved application, ...).
class VELTO_EXPORT FBXBase_DocumentInfo
{
public:
    std::string myTitle;
    std::string mySubject;
    std::string myAuthor;
    std::string myKeywords;
    std::string myRevision;
    std::string myComment;

    const FBXBase_PropertySet& Properties() const { return myProperties; }
    FBXBase_PropertySet&       Properties() { return myProperties; }

private:
    FBXBase_PropertySet myProperties;
};

} // namespace internal
} // namespace velto

#endif
