#ifndef _VRMLRM_EntitySignature_HeaderFile
#define _VRMLRM_EntitySignature_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The head of one VRML statement or node-valued field: keyword ("DEF",
//! "USE" or empty), name, type name and field name, as UTF-8 texts.
//! A name of several words keeps them joined by single blanks.
class VELTO_EXPORT VRMLRM_EntitySignature
{
public:
    typedef Base_String::StringType StringType;

    VRMLRM_EntitySignature() {}

    //! Classes the words of a head: "T"; "PROTO N..."; "USE N..."; "DEF N... T";
    //! "F T"; "F DEF N... T"; "F USE N..." (the field name then stands in the
    //! type name). Any other head of three words or more gives four empty texts.
    static VRMLRM_EntitySignature FromWords (const std::vector<StringType>& theWords);

    bool IsEmpty() const { return myKeyword.empty() && myName.empty() && myTypeName.empty() && myFieldName.empty(); }

    const StringType& Keyword() const { return myKeyword; }
    const StringType& Name() const { return myName; }
    const StringType& TypeName() const { return myTypeName; }
    const StringType& FieldName() const { return myFieldName; }

    StringType& Keyword() { return myKeyword; }
    StringType& Name() { return myName; }
    StringType& TypeName() { return myTypeName; }
    StringType& FieldName() { return myFieldName; }

    //! Where, in the text read, the word or clause after the head's first
    //! word starts ("DEF" in "F DEF N T", say): the place of a value the
    //! first word may have been meant to have; null for a head that opens
    //! with a clause or has one word.
    const char* SecondAt() const { return mySecondAt; }
    void        SetSecondAt (const char* theAt) { mySecondAt = theAt; }
    //! Where, in the text read, the head ends: the place of its DEF or USE,
    //! which tells whose names they are (see VRMLRM_DEFContainer).
    const char* At() const { return myAt; }
    void        SetAt (const char* theAt) { myAt = theAt; }

private:
    StringType myKeyword;
    StringType myName;
    StringType myTypeName;
    StringType  myFieldName;
    const char* mySecondAt = nullptr;
    const char* myAt       = nullptr;
};

} // namespace internal
} // namespace velto

#endif
