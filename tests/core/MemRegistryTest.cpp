#include "core/MemRegistry.h"

#include "FakeRegistryBackend.h"
#include "support/SettingsRoot.h"

#include <gtest/gtest.h>

namespace {

class MemRegistryFixture : public testing::Test
{
protected:
    std::shared_ptr<TFakeRegistryBackend> m_backend = std::make_shared<TFakeRegistryBackend>();
};

TEST_F(MemRegistryFixture, NamesMatchWithAsciiCaseOnly)
{
    TMemRegistry store(kSettingsRoot, m_backend);
    store.WriteInteger("Universe", 3, "ArtNet");
    EXPECT_EQ(store.ReadInteger("UNIVERSE", 0, "artnet"), 3);
    store.WriteInteger("universe", 4, "ARTNET");
    EXPECT_EQ(store.ReadInteger("Universe", 0, "ArtNet"), 4);
    store.WriteString("Łąka", "a", "");
    EXPECT_EQ(store.ReadString("łąka", "default", ""), "default"); // Polish case differs
    EXPECT_EQ(store.ReadString("ŁĄKA", "default", ""), "default");
    EXPECT_EQ(store.ReadString("Łąka", "default", ""), "a");

    ASSERT_TRUE(store.Save());
    // One section, written under the spelling first used.
    const QStringList expected = {
        "open " + kSettingsRoot + "\\ArtNet", "dword " + kSettingsRoot + "\\ArtNet|Universe 4",
        "open " + kSettingsRoot, "string " + kSettingsRoot + "|Łąka a", "commit"};
    EXPECT_EQ(m_backend->calls, expected);
}

TEST_F(MemRegistryFixture, EachValueIsFetchedOnceAndDefaultsAreNotCached)
{
    m_backend->stored[kSettingsRoot + "\\ArtNet|Frequency"] = 40u;
    TMemRegistry store(kSettingsRoot + "\\", m_backend); // trailing backslash dropped
    EXPECT_EQ(store.RootKey(), kSettingsRoot);
    EXPECT_FALSE(store.Modified());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.ReadInteger("Frequency", 100, "ArtNet"), 40);
        EXPECT_EQ(store.ReadInteger("frequency", 100, "artnet"), 40);
    }
    EXPECT_EQ(m_backend->fetches[kSettingsRoot + "\\ArtNet|Frequency"], 1);
    EXPECT_TRUE(store.Modified()); // a fetched value counts as written

    EXPECT_EQ(store.ReadString("Mask", "255.255.255.255", "ArtNet"), "255.255.255.255");
    store.WriteString("Mask", "127.0.0.1", "ArtNet");
    EXPECT_EQ(store.ReadString("Mask", "x", "ArtNet"), "127.0.0.1");
    EXPECT_EQ(m_backend->fetches[kSettingsRoot + "\\ArtNet|Mask"],
              1); // the write answers later reads

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.Modified());
    EXPECT_EQ(m_backend->calls,
              QStringList({"open " + kSettingsRoot + "\\ArtNet",
                           "dword " + kSettingsRoot + "\\ArtNet|Frequency 40",
                           "string " + kSettingsRoot + "\\ArtNet|Mask 127.0.0.1", "commit"}));
}

TEST_F(MemRegistryFixture, MissingValueIsNeitherCachedNorSaved)
{
    {
        TMemRegistry store(kSettingsRoot, m_backend);
        EXPECT_TRUE(store.ReadBool("HideCloseButton", true, ""));
        EXPECT_FALSE(store.Modified());
    }
    EXPECT_TRUE(m_backend->calls.isEmpty()); // nothing to save at destruction
}

TEST_F(MemRegistryFixture, StoredKindsConvertAsTheRegistryDoes)
{
    m_backend->stored[kSettingsRoot + "|Flag"] = 5u;
    m_backend->stored[kSettingsRoot + "|Negative"] = 0xFFFFFFFEu;
    m_backend->stored[kSettingsRoot + "|Text"] = QString("12");
    {
        TMemRegistry store(kSettingsRoot, m_backend);
        EXPECT_TRUE(store.ReadBool("Flag", false, ""));
        EXPECT_EQ(store.ReadInteger("Negative", 0, ""), -2);
        EXPECT_EQ(store.ReadInteger("Text", 7, ""), 7);       // a text is not a DWORD
        EXPECT_EQ(store.ReadString("Flag", "none", ""), "1"); // cached as a bool
    }
    // The destructor saved: the bool goes back as 1, the integer unchanged.
    EXPECT_EQ(std::get<uint32_t>(m_backend->stored[kSettingsRoot + "|Flag"]), 1u);
    EXPECT_EQ(std::get<uint32_t>(m_backend->stored[kSettingsRoot + "|Negative"]), 0xFFFFFFFEu);
    EXPECT_EQ(m_backend->calls.last(), "commit");
}

TEST_F(MemRegistryFixture, CachedValuesReadAsOtherKinds)
{
    TMemRegistry store(kSettingsRoot, m_backend);
    store.WriteString("Number", " 42 ", "");
    store.WriteString("Word", "abc", "");
    store.WriteInteger("Count", 0, "");
    store.WriteBool("On", true, "");
    EXPECT_EQ(store.ReadInteger("Number", -1, ""), 42);
    EXPECT_EQ(store.ReadInteger("Word", -1, ""), -1);
    EXPECT_FALSE(store.ReadBool("Word", false, ""));
    EXPECT_FALSE(store.ReadBool("Count", true, ""));
    EXPECT_EQ(store.ReadInteger("On", 0, ""), 1);
    EXPECT_EQ(store.ReadString("Count", "x", ""), "0");
}

TEST_F(MemRegistryFixture, FailedSaveStopsAndStaysModified)
{
    TMemRegistry store(kSettingsRoot, m_backend);
    store.WriteInteger("LeftScreenMonitor", 1, "");
    store.WriteBool("Enabled", true, "ArtNet");
    store.WriteInteger("Universe", 2, "ArtNet");
    store.WriteInteger("pnlVideoHeight", 300, "Layout");
    m_backend->failingKey = kSettingsRoot + "\\ArtNet";
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.Modified());
    EXPECT_EQ(m_backend->calls, QStringList({"open " + kSettingsRoot,
                                             "dword " + kSettingsRoot + "|LeftScreenMonitor 1",
                                             "open " + kSettingsRoot + "\\ArtNet"}));

    m_backend->failingKey.clear();
    m_backend->calls.clear();
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.Modified());
    EXPECT_EQ(m_backend->calls.size(), 8); // three opens, four values, the commit
    EXPECT_EQ(std::get<uint32_t>(m_backend->stored[kSettingsRoot + "\\Layout|pnlVideoHeight"]),
              300u);
}

TEST(MemRegistryStatic, KeyPathAndGlobal)
{
    EXPECT_EQ(TMemRegistry::GetKeyPath(""), "Software\\Brevon\\Kinetra");
    EXPECT_EQ(TMemRegistry::GetKeyPath("RecentFiles"), "Software\\Brevon\\Kinetra\\RecentFiles");
    TMemRegistry store(kSettingsRoot, std::make_shared<TFakeRegistryBackend>());
    SetMemRegistry(&store);
    EXPECT_EQ(GetMemRegistry(), &store);
    SetMemRegistry(nullptr);
}

class TFakeForm : public IFormGeometry
{
public:
    QString FormName() const override { return "wndSectionEdit"; }
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetLeft(int value) override { left = value; }
    void SetTop(int value) override { top = value; }
    void SetWidth(int value) override { width = value; }
    void SetHeight(int value) override { height = value; }
    int left = 10, top = 20, width = 300, height = 200;
};

TEST_F(MemRegistryFixture, FormPlacementUsesTheViewSection)
{
    const QString section = kSettingsRoot + "\\View\\wndSectionEditwndSectionEdit";
    m_backend->stored[section + "|Left"] = 111u;
    m_backend->stored[section + "|Height"] = 444u;
    TMemRegistry store(kSettingsRoot, m_backend);
    TFakeForm form;
    ReadFormPlacement(form, store, form.FormName());
    EXPECT_EQ(form.left, 111);
    EXPECT_EQ(form.top, 20); // missing: the form's own value stays
    EXPECT_EQ(form.width, 300);
    EXPECT_EQ(form.height, 444);

    form.width = 640;
    WriteFormPlacement(form, store, form.FormName());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(std::get<uint32_t>(m_backend->stored[section + "|Width"]), 640u);
    EXPECT_EQ(std::get<uint32_t>(m_backend->stored[section + "|Top"]), 20u);
}

} // namespace
