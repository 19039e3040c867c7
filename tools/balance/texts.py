"""Text tables: the hand-written texts from texts/*.tsv plus the quest descriptions
(601 + quest index) written here from the quest rows, in English and Korean."""

import os
import re

QUEST_TEXT_FIRST = 601
MINERAL_NAME_FIRST, PLANET_NAME_FIRST, LAB_NAME_FIRST = 401, 419, 501

# Used only while the hand-written tables do not name these yet.
FALLBACK_NAMES = {
    "en": {
        "mineral": ["Coal", "Copper", "Tin", "Iron", "Silver", "Cobalt", "Titanium", "Platinum", "Emerald",
                    "Sapphire", "Ruby", "Diamond", "Stone Crystal", "Darkiron Crystal", "Dryope Crystal",
                    "Gaia Crystal", "Hellawillis Crystal", "Starheart"],
        "planet": ["Stone", "Darkiron", "Dryope", "Gaia", "Hellawillis"],
        "lab": ["Treasure Cubes", "Gold Save", "Rain Catcher", "Engine Tuning", "Drill Tuning",
                "Factory Expansion", "Depot Expansion", "Drill Boost", "Gathering Boost", "Cargo Boost",
                "Sales Bonus", "Cube Finder", "Event Alert", "Repair Kits", "Cannon Shells", "Worker 1",
                "Worker 2", "Worker 3", "Worker 4", "Worker 5"],
    },
    "ko": {
        "mineral": ["석탄", "구리", "주석", "철", "은", "코발트", "티타늄", "백금", "에메랄드", "사파이어",
                    "루비", "다이아몬드", "스톤 크리스털", "다크아이언 크리스털", "드라이오페 크리스털",
                    "가이아 크리스털", "헬라윌리스 크리스털", "스타하트"],
        "planet": ["스톤", "다크아이언", "드라이오페", "가이아", "헬라윌리스"],
        "lab": ["보물 상자", "골드 세이브", "비구름 걷기", "엔진 튜닝", "드릴 튜닝", "공장 증설",
                "화물칸 증설", "드릴 부스트", "채집 부스트", "화물 부스트", "판매 보너스", "상자 탐지기",
                "이벤트 알림", "수리 키트", "대포 포탄", "일꾼 1", "일꾼 2", "일꾼 3", "일꾼 4", "일꾼 5"],
    },
}

# Labs whose quest completes on any level bought (or at the top level).
LEVELED_LAB_KINDS = {14, 20, 21, 22, 23, 24}
FINAL_MARK = "[color=#FFFF00FF]{}[/color] "

TEMPLATES = {
    "en": {
        0: "Equip the level {t} drill",
        1: "Equip the level {t} power unit",
        2: "Equip the level {t} engine",
        3: "Run the level {t} factory on {planet}",
        4: "Run the level {t} cargo depot on {planet}",
        5: "Hand over {t} gold",
        6: "Deliver {mineral} ×{t} from your cargo",
        7: "Drill {t} km deep on {planet}",
        8: ("Repair the broken drill", "Repair the broken drill {t} times"),
        9: ("Shoot down a UFO", "Shoot down {t} UFOs"),
        10: ("Tap the hero until it leaves a reward", "Collect the hero's reward {t} times"),
        11: ("Stop a rain shower with a touch", "Stop {t} rain showers with a touch"),
        12: "Tap the screen {t} times",
        "lab": "Complete the {lab} research",
        "lab_level": "Research a new level of {lab}",
        26: "Buy a set of repair kits",
        27: "Buy a set of cannon shells",
        33: "Shake your device to mine",
        34: "Open a treasure cube with a shake",
        35: "Sell your cargo with a shake",
        "final": "Final quest:",
    },
    "ko": {
        0: "{t}레벨 드릴 장착하기",
        1: "{t}레벨 동력 장치 장착하기",
        2: "{t}레벨 엔진 장착하기",
        3: "{planet} 공장을 {t}레벨로 가동하기",
        4: "{planet} 화물칸을 {t}레벨로 가동하기",
        5: "골드 {t} 납품하기",
        6: "화물칸의 {mineral} {t}개 납품하기",
        7: "{planet}에서 {t}km까지 파 내려가기",
        8: ("고장 난 드릴 고치기", "고장 난 드릴 {t}번 고치기"),
        9: ("UFO 격추하기", "UFO {t}대 격추하기"),
        10: ("영웅을 터치해서 보상 받기", "영웅을 터치해서 보상 {t}번 받기"),
        11: ("터치 한 번으로 비 그치게 하기", "터치로 비 {t}번 그치게 하기"),
        12: "화면 {t}번 터치하기",
        "lab": "{lab} 연구 완료하기",
        "lab_level": "{lab} 연구 레벨 올리기",
        26: "수리 키트 구매하기",
        27: "대포 포탄 구매하기",
        33: "기기를 흔들어서 채굴하기",
        34: "기기를 흔들어서 보물 상자 열기",
        35: "기기를 흔들어서 화물 팔기",
        "final": "최종 퀘스트:",
    },
}


class TextError(Exception):
    pass


def read_tsv(path):
    """Texts by number from a NUMBER<TAB>TEXT file; {} when the file is absent."""
    texts = {}
    if not os.path.exists(path):
        return texts
    with open(path, encoding="utf-8") as f:
        for line_no, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            number, tab, text = line.partition("\t")
            if not tab or not number.strip().isdigit():
                raise TextError(f"{path}:{line_no}: expected NUMBER<TAB>TEXT")
            n = int(number)
            if n in texts:
                raise TextError(f"{path}:{line_no}: text {n} is given twice")
            texts[n] = text.replace("\\n", "\n")
    return texts


def check_no_quest_texts(path, texts, quest_cnt):
    last = QUEST_TEXT_FIRST + quest_cnt - 1
    clash = sorted(n for n in texts if QUEST_TEXT_FIRST <= n <= last)
    if clash:
        raise TextError(f"{path}: texts {QUEST_TEXT_FIRST}..{last} are the generated quest descriptions; "
                        f"remove {', '.join(map(str, clash))} from this file")


def plain_name(texts, number, fallback):
    text = re.sub(r"\[[^\]]*\]", "", texts.get(number, "")).strip()
    return text if text else fallback


def group_digits(value):
    return f"{int(round(value)):,}"


def quest_description(lang, quest, planet, texts, is_final):
    names = FALLBACK_NAMES[lang]
    t = TEMPLATES[lang]
    kind = quest.kind
    fields = {"t": group_digits(quest.target)}
    if planet is not None:
        fields["planet"] = plain_name(texts, PLANET_NAME_FIRST + planet, names["planet"][planet])
    if kind == 6:
        fields["mineral"] = plain_name(texts, MINERAL_NAME_FIRST + quest.param, names["mineral"][quest.param])
    if 13 <= kind <= 32 and kind not in (26, 27):
        lab = kind - 13
        fields["lab"] = plain_name(texts, LAB_NAME_FIRST + lab, names["lab"][lab])
        template = t["lab_level"] if kind in LEVELED_LAB_KINDS else t["lab"]
    else:
        template = t[kind]
    if isinstance(template, tuple):
        template = template[0] if quest.target == 1 else template[1]
    text = template.format(**fields)
    return FINAL_MARK.format(t["final"]) + text if is_final else text


def quest_planet(q, quest, fixed):
    if quest.kind in (3, 4):
        return fixed[q][1]
    if quest.kind == 7:
        return quest.param
    return None
