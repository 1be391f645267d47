/*
 * Checks the message texts that two import errors build from their arguments, and that both can be
 * caught as the root exception type. The texts are compared in full, so a change of wording in
 * either class has to be made here as well.
 */
#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

TEST (Base_ExceptionTest, Messages)
{
    const velto::BaseError_UnexpectedFormat aFormat (velto::Base_UTF16String ("JT"));
    EXPECT_EQ (aFormat.What(), velto::Base_UTF16String ("Imported file is not a valid JT file"));
    EXPECT_EQ (aFormat.FormatName(), velto::Base_UTF16String ("JT"));

    const velto::BaseError_UnsupportedVersion aVersion (velto::Base_UTF16String ("10.5"),
                                                        velto::Base_UTF16String ("8.0"),
                                                        velto::Base_UTF16String ("10.0"));
    EXPECT_EQ (aVersion.What(), velto::Base_UTF16String (
        "Imported file is of version 10.5 while CAD Tornavell supports only versions 8.0 to 10.0"));
    // The three versions stay readable one by one, so a caller need not parse them out of the
    // message.
    EXPECT_EQ (aVersion.FileVersion(), velto::Base_UTF16String ("10.5"));
    EXPECT_EQ (aVersion.MinSupportedVersion(), velto::Base_UTF16String ("8.0"));
    EXPECT_EQ (aVersion.MaxSupportedVersion(), velto::Base_UTF16String ("10.0"));

    const velto::BaseError_UnexpectedFormat anEmpty (velto::Base_UTF16String (""));
    EXPECT_EQ (anEmpty.What(), velto::Base_UTF16String ("Imported file is not a valid  file"));
}

TEST (Base_ExceptionTest, CaughtByTheRoot)
{
    try {
        throw velto::BaseError_UnexpectedFormat (velto::Base_UTF16String ("STEP"));
    } catch (const velto::Base_Exception& anEx) {
        EXPECT_EQ (anEx.What(), velto::Base_UTF16String ("Imported file is not a valid STEP file"));
    }
    // The flag shows that the handler really ran; the error would otherwise leave the test as an
    // uncaught exception.
    bool aCaught = false;
    try {
        throw velto::BaseError_UnsupportedVersion (velto::Base_UTF16String ("1"), velto::Base_UTF16String ("2"),
                                                   velto::Base_UTF16String ("3"));
    } catch (const velto::Base_Exception&) {
        aCaught = true;
    }
    EXPECT_TRUE (aCaught);

    // The copy outlives its original, which dies at the end of the inner block. What() on the copy
    // must therefore not depend on text that went away with the original.
    velto::Base_Exception* aCopy = nullptr;
    {
        velto::Base_Exception anOriginal (velto::Base_UTF16String ("plain"));
        aCopy = new velto::Base_Exception (anOriginal);
    }
    EXPECT_EQ (aCopy->What(), velto::Base_UTF16String ("plain"));
    delete aCopy;
}
