#ifndef _ParaBase_TextDataParser_HeaderFile
#define _ParaBase_TextDataParser_HeaderFile

#include <ParaBase_DataParser.hxx>

namespace velto {
namespace internal {
namespace ParaBase {

//! The text form: blank-separated tokens, "?" for unset values, strings
//! with backslash escapes from schema 12100. Numbers read the same whatever
//! the process's locale.
class VELTO_EXPORT TextDataParser : public DataParser
{
public:
    TextDataParser() : DataParser (true) {}

    bool ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const override;
    bool Parse (std::istream& theStream, char& theValue) const override;
    bool Parse (std::istream& theStream, unsigned char& theValue) const override;
    bool ParsePositiveInt (std::istream& theStream, int& theValue) const override;
    bool Parse (std::istream& theStream, short& theValue) const override;
    bool Parse (std::istream& theStream, int& theValue) const override;
    bool Parse (std::istream& theStream, double& theValue) const override;
    bool Parse (std::istream& theStream, bool& theValue) const override;
    bool Parse (std::istream& theStream, Interval& theValue) const override;
    bool Parse (std::istream& theStream, Vector& theValue) const override;

    using DataParser::Parse;
    using DataParser::ParseString;

    //! The value of an integer token ("?" gives -32764); what the C library's
    //! strtol gives for it, narrowed to 32 bits. False when anything but the
    //! separator follows the digits.
    static bool ConvertInt (const char* theToken, int& theValue);

    //! The value of a real token ("?" gives the null real); what the C
    //! library's strtod gives in the C locale. False when anything but the
    //! separator follows the number.
    static bool ConvertReal (const char* theToken, double& theValue);

private:
    //! The next token (at most 63 characters) into theToken.
    static bool ReadToken (std::istream& theStream, char* theToken);
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
