#ifndef _JTModelXDEG_SceneGraphElementProvider_HeaderFile
#define _JTModelXDEG_SceneGraphElementProvider_HeaderFile

#include <JTModelXDEG_LSGConverter.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class JTModelXDEG_LSGConverterContext;

//! Fills a part or an assembly of a shattered assembly from the external JT
//! file its partition names, when its content is first needed. The name is
//! taken only as a relative path inside the folder of the file read first:
//! it is looked for beside the file that names it, then in the first
//! file's folder; an absolute path, "..", a path whose real path leaves the
//! first folder, a file that is not a regular file and a file already being
//! converted above it are refused with a WARNING, the element staying
//! empty.
class VELTO_EXPORT JTModelXDEG_SceneGraphElementProvider : public ModelData_SceneGraphElementImpl::Provider
{
public:
    JTModelXDEG_SceneGraphElementProvider (const TCollection_ExtendedString&                       theFileName,
                                           const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                                           const JTModelXDEG_LSGConverter::ContextData&            theData);

    void Feed (ModelData_SceneGraphElement& theElement) const override;

    //! The real path of the file theName names for a file in theChain's
    //! folder; empty, with the reason in theReason, when it is refused or
    //! cannot be found (theIsMissing, when given, then tells the latter).
    static std::string Resolve (const TCollection_ExtendedString&               theName,
                                const JTModelXDEG_LSGConverter::FileChain&      theChain,
                                const TCollection_ExtendedString&               theRootDirectory,
                                std::string&                                    theReason,
                                bool*                                           theIsMissing = nullptr);

    //! Tells why an external file is not read: a file that is not there is
    //! lost content (an ERROR), a refused one a WARNING.
    static void TellNotRead (const TCollection_ExtendedString& theName, const std::string& theReason, bool theIsMissing);

    //! The real path of a file or folder; empty when it does not exist.
    static std::string RealPath (const std::string& thePath);

    const TCollection_ExtendedString& FileName() const { return myFileName; }

private:
    TCollection_ExtendedString                       myFileName;
    std::shared_ptr<JTModelXDEG_LSGConverterContext> myContext;
    JTModelXDEG_LSGConverter::ContextData            myData;
};

} // namespace internal
} // namespace velto

#endif
