#ifndef _SLDUtils_DataStorageHelper_HeaderFile
#define _SLDUtils_DataStorageHelper_HeaderFile

#include <SLDUtils_BytesOwner.hxx>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class SLDUtils_Storage;

//! The description entries of a SolidWorks container. Each may be stored
//! plain, deflated behind a 24-byte header under its name with "__ZLB", or
//! imploded under its name with "__Zip"; the forms are tried in that order.
//! An empty owner means the entry is absent in every form.
class VELTO_EXPORT SLDUtils_DataStorageHelper
{
public:
    //! "swXmlContents/Features": the configurations of the document.
    static SLDUtils_BytesOwner GetFeature (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! "swXmlContents/KeyWords": instance names replacing component names.
    static SLDUtils_BytesOwner GetNameReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! "SwDocMgrTempStorage/ReplaceRef": replaced reference paths.
    static SLDUtils_BytesOwner GetPathReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! "swXmlContents/COMPINSTANCETREE": the component instance tree.
    static SLDUtils_BytesOwner GetProductStructure (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! The entry by the rule of the forms.
    static SLDUtils_BytesOwner GetData (const std::unique_ptr<SLDUtils_Storage>& theStorage, const std::string& theName);
};

} // namespace internal
} // namespace velto

#endif
