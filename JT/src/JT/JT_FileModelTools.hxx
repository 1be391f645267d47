#ifndef _JT_FileModelTools_HeaderFile
#define _JT_FileModelTools_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>

#include <memory>

namespace velto {

namespace internal {
class JT_FileModelToolsImpl;
}

//! What can be done with a JT file a reader has read, beyond converting it:
//! saving each of its parts into a JT file of its own. Copies share one
//! implementation; the tools keep the read file's model alive.
class VELTO_EXPORT JT_FileModelTools
{
public:
    explicit JT_FileModelTools (const std::shared_ptr<internal::JT_FileModelToolsImpl>& theImpl);

    //! Writes every part node of the file (and of the external files it
    //! names) into theFolder, once however often it is placed, and returns a
    //! model of the structure whose parts name their written files in
    //! "VELTO_EXTERNAL_FILENAME". Tools of a reader that read nothing write
    //! nothing and give an empty model (ERROR).
    ModelData_Model SavePerPart (const Base_UTF16String& theFolder) const;

    const std::shared_ptr<internal::JT_FileModelToolsImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::JT_FileModelToolsImpl> myImpl;
};

} // namespace velto

#endif
