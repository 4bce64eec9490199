#pragma once
// The edits of a scenario as commands: inserting and removing tracks, sections and
// indicators, replacing a track's header, a section or an indicator, and the basic data.
// Each replacement holds the value before and after; each removal keeps what it removed, so
// that reverting puts it back at its place.

#include "editor/EditCommand.h"
#include "editor/EditorDocument.h"

class TInsertTrackCommand final : public TEditCommand
{
public:
    TInsertTrackCommand(int index, TTimeLinePanelData track, QString text);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override { return m_text; }

private:
    int m_index;
    TTimeLinePanelData m_track;
    QString m_text;
};

class TRemoveTrackCommand final : public TEditCommand
{
public:
    explicit TRemoveTrackCommand(int index) : m_index(index) {}
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_index;
    TTimeLinePanelData m_removed;
};

class TTrackHeaderCommand final : public TEditCommand
{
public:
    TTrackHeaderCommand(int index, TTrackHeader before, TTrackHeader after, QString text);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override { return m_text; }

private:
    int m_index;
    TTrackHeader m_before;
    TTrackHeader m_after;
    QString m_text;
};

class TInsertSectionCommand final : public TEditCommand
{
public:
    TInsertSectionCommand(int track, int index, TTimeLineSection section);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_track;
    int m_index;
    TTimeLineSection m_section;
};

class TRemoveSectionCommand final : public TEditCommand
{
public:
    TRemoveSectionCommand(int track, int index) : m_track(track), m_index(index) {}
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_track;
    int m_index;
    TTimeLineSection m_removed;
};

// The sections of one track at indexes (ascending), taken out in one pass.
class TRemoveSectionsCommand final : public TEditCommand
{
public:
    TRemoveSectionsCommand(int track, std::vector<int> indexes)
        : m_track(track), m_indexes(std::move(indexes))
    {
    }
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_track;
    std::vector<int> m_indexes;
    std::vector<TTimeLineSection> m_removed;
};

class TReplaceSectionCommand final : public TEditCommand
{
public:
    TReplaceSectionCommand(int track, int index, TTimeLineSection before, TTimeLineSection after,
                           QString text);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override { return m_text; }

private:
    int m_track;
    int m_index;
    TTimeLineSection m_before;
    TTimeLineSection m_after;
    QString m_text;
};

class TInsertIndicatorCommand final : public TEditCommand
{
public:
    TInsertIndicatorCommand(int index, TIndicator indicator);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_index;
    TIndicator m_indicator;
};

class TRemoveIndicatorCommand final : public TEditCommand
{
public:
    explicit TRemoveIndicatorCommand(int index) : m_index(index) {}
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    int m_index;
    TIndicator m_removed;
};

class TReplaceIndicatorCommand final : public TEditCommand
{
public:
    TReplaceIndicatorCommand(int index, TIndicator before, TIndicator after, QString text);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override { return m_text; }

private:
    int m_index;
    TIndicator m_before;
    TIndicator m_after;
    QString m_text;
};

class TBasicDataCommand final : public TEditCommand
{
public:
    TBasicDataCommand(TBasicData before, TBasicData after);
    void Apply(TEditorDocument& document) override;
    void Revert(TEditorDocument& document) override;
    QString Text() const override;

private:
    TBasicData m_before;
    TBasicData m_after;
};
