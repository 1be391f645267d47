#ifndef _P21Schema_UnknownEntity_HeaderFile
#define _P21Schema_UnknownEntity_HeaderFile

#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! A record, a part of a complex instance or a typed value whose type the
//! schema does not know, kept as the file writes it so that it is written
//! back unchanged: its keyword and its parameter text (compact, between the
//! outer parentheses). A complex instance that no combined type takes has an
//! empty keyword and its parts as parameters. References inside it stay
//! text: it holds no entity, and a typed attribute that names it stays null.
class VELTO_EXPORT P21Schema_UnknownEntity : public P21Schema_BaseEntity
{
public:
    typedef Base_String::StringType StringType;

    ~P21Schema_UnknownEntity() override;

    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Whether it stands for a complex instance.
    bool IsComplex() const { return myKeyword.empty(); }

public:
    StringType myKeyword;
    StringType myParameters;
};

} // namespace internal
} // namespace velto

#endif
