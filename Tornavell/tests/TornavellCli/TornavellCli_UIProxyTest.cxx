#include <TornavellCli_UIProxy.hxx>

#include <gtest/gtest.h>

#include <sstream>

using velto::TornavellCli_UIProxy;
using velto::UZBase_MessageBox;

TEST (TornavellCli_UIProxyTest, EveryMessageIsALineOfItsOwn)
{
    std::ostringstream aStream;
    TornavellCli_UIProxy aProxy (aStream);
    int aCalls = 0;
    const std::function<void (int, Qt::CheckState)> aCallback = [&aCalls] (int, Qt::CheckState) { ++aCalls; };
    aStream << "Importing a.stp...";
    aProxy.ExecMessageBox (UZBase_MessageBox::Critical, QStringLiteral ("Internal error"), QStringLiteral ("broken<br>file"),
                           aCallback, UZBase_MessageBox::Close, QStringLiteral ("Do not ask again"));
    aProxy.ExecMessageBox (UZBase_MessageBox::Warning, QStringLiteral ("t"), QStringLiteral ("w"), aCallback, UZBase_MessageBox::Ok, QString());
    aProxy.ExecMessageBox (UZBase_MessageBox::Information, QStringLiteral ("t"), QStringLiteral ("i"), aCallback, UZBase_MessageBox::Ok, QString());
    aProxy.ErrorMessage (QStringLiteral ("t"), QStringLiteral ("error"), QString());
    aProxy.WarningMessage (QStringLiteral ("t"), QStringLiteral ("warning"), QStringLiteral ("more"));
    aProxy.InfoMessage (QStringLiteral ("t"), QString::fromUtf8 ("m\xC3\xB6" "del"), QStringLiteral ("d"));
    aProxy.ShowToast (QStringLiteral ("toast"));
    EXPECT_EQ (aStream.str(), "Importing a.stp...\nERROR: broken<br>file\n"
                              "\nWARNING: w\n"
                              "\nWARNING: i\n"
                              "\nERROR: error\n\n"
                              "\nWARNING: warning\nmore\n"
                              "\nINFO: m\xC3\xB6" "del\nd\n");
    EXPECT_EQ (aCalls, 0);
}
