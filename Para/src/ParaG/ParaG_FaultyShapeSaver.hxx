#ifndef _ParaG_FaultyShapeSaver_HeaderFile
#define _ParaG_FaultyShapeSaver_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! A diagnostic aid: every XT face whose conversion failed is written as a
//! one-face sheet body of its own, FaultyFace_0.x_t, FaultyFace_1.x_t and so
//! on, one folder per generator below the saver's folder.
class VELTO_EXPORT ParaG_FaultyShapeSaver
{
public:
    //! The folder below theBase for the conversion named theName; the name
    //! is made one plain path component, so that nothing lands outside
    //! theBase.
    ParaG_FaultyShapeSaver (const Base_UTF16String& theBase, const Base_UTF16String& theName);

    //! Writes the faces of the generator's conversion that hold a Fail
    //! message.
    void Save (const boost::shared_ptr<Base_GeneratorV2>& theGenerator);

    const Base_UTF16String& Directory() const { return myDirectory; }

    //! Whether the faulty-shape folder setting is set (and not empty).
    static bool IsEnabled();

    //! The setting's folder; empty when unset.
    static Base_UTF16String SettingDirectory();

private:
    Base_UTF16String myDirectory;
    int              myCounter;
};

} // namespace internal
} // namespace velto

#endif
