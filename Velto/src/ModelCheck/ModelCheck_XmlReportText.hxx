#ifndef _ModelCheck_XmlReportText_HeaderFile
#define _ModelCheck_XmlReportText_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <LDOM_Element.hxx>

#include <string>

namespace velto {
namespace internal {

//! Texts and values of the validity report.
class VELTO_EXPORT ModelCheck_XmlReportText
{
public:
    typedef ModelData_XmlFormatHelper::StringType StringType;

    //! A word of the report (element or attribute name); the document keeps
    //! its own copy.
    static LDOMString Word (const char* theWord) { return LDOMString (theWord); }

    //! UTF-8 text as XML 1.0 can hold it: bytes that are no UTF-8 and
    //! characters XML 1.0 forbids (control characters but tab, line feed and
    //! carriage return, U+FFFE, U+FFFF) become U+FFFD.
    static StringType Printable (const std::string& theText);

    static void SetRange (LDOM_Element& theElement, const char* theName, double theFirst, double theLast);
    //! The ids (numbers or texts) joined by one blank.
    template <class Container>
    static void SetIds (LDOM_Element& theElement, const char* theName, const Container& theIds)
    {
        StringType aText;
        for (const auto& anId : theIds) {
            aText = ModelData_XmlFormatHelper::MergeToString (aText, StringType (Text (anId).c_str()), ' ');
        }
        ModelData_XmlFormatHelper::PasteTo (theElement, Word (theName), aText);
    }

private:
    static std::string        Text (size_t theId) { return std::to_string (theId); }
    static const std::string& Text (const std::string& theId) { return theId; }
};

} // namespace internal
} // namespace velto

#endif
