#ifndef _ParaBase_TextDataFormatter_HeaderFile
#define _ParaBase_TextDataFormatter_HeaderFile

#include <ParaBase_DataFormatter.hxx>

#include <vector>

namespace velto {
namespace internal {
namespace ParaBase {

//! The text form: numbers followed by a blank, "?" for unset reals, lines of
//! at most 80 columns. Numbers are written the same whatever the process's
//! locale ("%.16g" of the C library in the C locale).
class VELTO_EXPORT TextDataFormatter : public DataFormatter
{
public:
    TextDataFormatter() : myColumn (0) {}

    bool FormatString (const char* theChars, size_t theLength, Base_StreamBuffer& theBuffer,
                       int theSchemaId) const override;
    bool FormatChar (char theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatByte (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatPositiveInt (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInt16 (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInt32 (int theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatReal (double theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatLogical (bool theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatInterval (const Interval& theValue, Base_StreamBuffer& theBuffer) const override;
    bool FormatVector (const Vector& theValue, Base_StreamBuffer& theBuffer) const override;

    //! Breaks the lines at 80 columns; the column carries over to the next call.
    bool Format (std::ostream& theStream, const Base_StreamBuffer& theBuffer) override;

    using DataFormatter::FormatString;

    int  Column() const { return myColumn; }
    void SetColumn (int theColumn) { myColumn = theColumn; }

    //! The shortest text of the value that reads back as the same double (C
    //! locale), into theText (at least 32 bytes); the length written.
    static size_t RealText (double theValue, char* theText);

private:
    int               myColumn;
    std::vector<char> myLine; //!< Format's output, kept for the next call
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
