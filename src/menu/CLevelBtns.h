// CLevelBtns: the two rows of numbered level buttons under the carousel; the button of the level
// the carousel shows is drawn enlarged, and tapping a button slides the carousel to its level.
#pragma once

#include <memory>
#include <vector>

#include "menu/CMenuBtn.h"

namespace pellmark {

class CLevelsPanels;

class ILevelButton {
public:
    virtual ~ILevelButton() = default;
    virtual void OnClick(int id) = 0;
};

class CLevelBtns : public ILevelButton {
public:
    class CLevelBtn : public CMenuBtn {
    public:
        CLevelBtn(Platform& platform, int id);

        // The held-back picture's size, scaled: all three pictures have that size.
        Vector2 GetTextureSize() const override;
        // The normal place at (x, y) and the enlarged one, grown by the same amount on all sides.
        void SetPos(float x, float y) override;
        // Tells the level listeners; no sound of its own.
        void OnClick() override;
        // The state's picture and the level number on it.
        void DrawGui() override;

        void SetResolved() { m_resolved = true; }
        void SetUnactive() { m_unactive = true; }
        using CMenuBtn::AddListener;
        void AddListener(ILevelButton* listener) { m_listeners.push_back(listener); }
        int GetId() const { return m_id; }
        void SetScaledUp(bool scaled);

        bool IsResolved() const { return m_resolved; }
        bool IsUnactive() const { return m_unactive; }
        bool IsNowSelected() const { return m_isNowSelected; }
        const Rect& RectOrg() const { return m_rectOrg; }
        const Rect& RectBig() const { return m_rectBig; }

    private:
        std::vector<ILevelButton*> m_listeners;
        const Texture* m_textureUnactive;
        const Texture* m_textureResolved;
        const Texture* m_textureUnresolved;
        // The button at its own size, and enlarged while its level is the selected one.
        Rect m_rectOrg;
        Rect m_rectBig;
        int m_id;
        static constexpr float m_scaleBig = 1.3f;
        bool m_resolved = false;
        // Greyed out: its level cannot be played.
        bool m_unactive = false;
        // Enlarged: its level is the selected one.
        bool m_isNowSelected = false;
    };

    // One button per level of the catalogue's first world (none without such a world).
    explicit CLevelBtns(Platform& platform);

    void SetLevelsPanels(CLevelsPanels* levelsPanels) { m_levelsPanels = levelsPanels; }
    // Lays out the rows, enlarges the first button and takes the states from the progress record.
    void Init();
    // Held back: an open level that the catalogue keeps locked; resolved: a resolved level.
    void SetBtnsState();
    void onTouchEvent(MyTouchEventType type, Vector2 pos);
    // Every button, then the enlarged one again on top of its neighbours.
    void DrawGui();
    // A button was tapped: the click sound, and the carousel slides to its level.
    void OnClick(int id) override;
    // Enlarges button `id` alone; with `initTrans` the carousel follows. Ids without a button
    // change nothing.
    void SetSelectedBtn(int id, bool initTrans);
    // The carousel moved one picture on (+1) or back (-1): the neighbour is enlarged, wrapping.
    void SetCurrentActiveFromLevelsPanel(int trans);

    const std::vector<std::unique_ptr<CLevelBtn>>& Buttons() const { return m_btns; }
    int CurrentActiveId() const { return m_currentActiveId; }

private:
    Platform& m_platform;
    std::vector<std::unique_ptr<CLevelBtn>> m_btns;
    // The first row's y: 200 design pixels above the bottom of the screen.
    float m_btnMargin;
    int m_btnsInOneRow;
    CLevelsPanels* m_levelsPanels = nullptr;
    // The enlarged button, drawn again last so that it lies over its neighbours.
    int m_currentActiveId = 0;
};

}  // namespace pellmark
